#include "content/sound/ServiceHolders.h"

#include "content/Scenes.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/SFXManager.h"
#include "game/services/SocialManager.h"

namespace content {

namespace {

// The menu's click, the nitro burst, the start lights and the end of a race, then the menus' other
// sounds.
constexpr const char* EFFECTS[] = {"nos",  "click", "light", "go",       "won",
                                   "lost", "focus", "back",  "purchase", "locked"};

} // namespace

void AddServiceHolders()
{
    engine::Engine& engine = engine::Engine::Current();
    // Holders brought up without the full content (a race started directly, a test) still get
    // their effects.
    for (const char* name : EFFECTS) {
        if (!engine.audio.FindClip(name)) {
            RegisterSoundContent(engine);
            break;
        }
    }
    engine::GameObject& soundObject = engine::GameObject::Create("SFXManager");
    soundObject.AddComponent<engine::AudioSource>();
    SFXManager& sound = soundObject.AddComponent<SFXManager>();
    for (const char* name : EFFECTS) {
        sound.listOfSounds.push_back(engine.audio.FindClip(name));
    }
    engine::GameObject::Create("SocialManager").AddComponent<SocialManager>();
    HostActivityBridge::Current();
}

} // namespace content

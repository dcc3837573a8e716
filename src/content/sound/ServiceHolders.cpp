#include "content/sound/ServiceHolders.h"

#include "content/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/SFXManager.h"
#include "game/services/SocialManager.h"

namespace content {

namespace {

constexpr const char* EFFECTS[] = {"nos", "click"};

} // namespace

void AddServiceHolders()
{
    engine::Engine& engine = engine::Engine::Current();
    // Holders brought up without the full content (a race started directly, a test) still get
    // their effects.
    if (!engine.audio.FindClip(EFFECTS[0]) || !engine.audio.FindClip(EFFECTS[1])) {
        RegisterSoundContent(engine);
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

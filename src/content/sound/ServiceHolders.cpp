#include "content/sound/ServiceHolders.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/HostActivity.h"
#include "game/services/SFXManager.h"
#include "game/services/SocialManager.h"

namespace content {

namespace {

constexpr const char* EFFECTS[] = {"nos", "click"};

} // namespace

void AddServiceHolders()
{
    engine::GameObject& soundObject = engine::GameObject::Create("SFXManager");
    soundObject.AddComponent<engine::AudioSource>();
    SFXManager& sound = soundObject.AddComponent<SFXManager>();
    for (const char* name : EFFECTS) {
        if (auto clip = engine::Engine::Current().audio.FindClip(name)) {
            sound.listOfSounds.push_back(clip);
        } else {
            engine::Debug::LogError(std::string("The sound clip ") + name + " is not registered");
        }
    }
    engine::GameObject::Create("SocialManager").AddComponent<SocialManager>();
    HostActivity::Current();
}

} // namespace content

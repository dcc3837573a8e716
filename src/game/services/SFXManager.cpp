/*
 * Finds clips by name in a list and plays them through the audio source beside it. Awake settles
 * which player is the game's; PlaySound reports what it cannot play, while PlayIfCarried looks
 * first and stays silent.
 */
#include "game/services/SFXManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Instantiate.h"

engine::Weak<SFXManager> SFXManager::instance;

void SFXManager::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
    // The count includes this player, so 2 means an older one is there. Returning here keeps
    // instance away from an object about to go.
    if (engine::Engine::Current().registry.Count<SFXManager>() > 1) {
        engine::Destroy(gameObject()); // the older player stays the game's
        return;
    }
    if (!instance) {
        instance = this;
    }
}

void SFXManager::PlaySound(const std::string& name)
{
    for (const auto& clip : listOfSounds) {
        if (clip && clip->name == name) {
            if (auto* source = GetComponent<engine::AudioSource>()) {
                source->PlayOneShot(clip);
            } else {
                engine::Debug::LogError("SFXManager on " + gameObject().name + " has no audio source");
            }
            // Ends the search even without an audio source, so a known name is not also reported
            // as missing.
            return;
        }
    }
    engine::Debug::LogError("Sound clip by the name " + name + " not found in the list");
}

void SFXManager::PlayIfCarried(const std::string& name)
{
    SFXManager* player = instance.Get();
    if (!player) {
        return;
    }
    for (const auto& clip : player->listOfSounds) {
        if (clip && clip->name == name) {
            player->PlaySound(name);
            return;
        }
    }
}

void SFXManager::StopSound()
{
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->Stop();
    }
}

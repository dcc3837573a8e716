#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

// The game-wide sound player: plays short effects by clip name through the audio source on its own
// object. One lives for the whole game: it survives scene loads, and a later duplicate destroys its
// own object at creation. Everyone reaches the live one through instance.
//
// Effects the game plays: "nos" (a nitro burst starts), "click" (a menu button), "back" (a button
// that closes a panel), "focus" (the keyboard focus moves), "purchase" (a car or avatar bought),
// "locked" (what the player reached for is locked or too dear), "light" and "go" (the start lights),
// "won" and "lost" (the end of a race).
class SFXManager : public engine::ComponentOf<SFXManager>
{
public:
    SFXManager() = default;

    // The live sound player; reads as none before the first one exists and after it is destroyed.
    static engine::Weak<SFXManager> instance;

    // The effects, each known by its clip name; the first of equal names wins.
    std::vector<std::shared_ptr<const engine::AudioClip>> listOfSounds;

    void Awake() override;

    // Plays the clip with exactly this name once, layered over what already plays; an unknown name is
    // an error line. The sound setting is not consulted: the profile pauses all audio instead.
    void PlaySound(const std::string& name);
    // Stops every sound of this player's audio source.
    void StopSound();
    // Plays the effect through the live player if there is one that carries it; nothing otherwise.
    // For the menus' small sounds, which a scene without the full sound content goes without.
    static void PlayIfCarried(const std::string& name);
};

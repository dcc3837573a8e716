#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace content {

// The game's effects, each named after the clip the game asks for.
std::shared_ptr<engine::AudioClip> MakeNosClip();    // "nos": a nitro burst opens
std::shared_ptr<engine::AudioClip> MakeClickClip();  // "click": a menu button
std::shared_ptr<engine::AudioClip> MakeLightClip();  // "light": a start light comes on
std::shared_ptr<engine::AudioClip> MakeGoClip();     // "go": the cars are released, higher than a light
std::shared_ptr<engine::AudioClip> MakeWonClip();    // "won": a rising major sting
std::shared_ptr<engine::AudioClip> MakeLostClip();   // "lost": a falling minor sting
std::shared_ptr<engine::AudioClip> MakeImpactClip(); // "impact": a car hits a barrier or a car

// The kinds of engine the cars carry, from the light hatches to the big racers.
enum class EngineKind
{
    FOUR,
    SIX,
    EIGHT
};
constexpr int ENGINE_KIND_COUNT = 3;

struct EngineClipRecipe
{
    const char* name;
    float firingHz; // firing pulses per second the loop is made at
    int cylinders;
    float idleRpm;
    float redlineRpm;
};
const EngineClipRecipe& EngineRecipe(EngineKind kind);

// Loops: an engine at its own firing rate, and squealing rubber ("skid").
std::shared_ptr<engine::AudioClip> MakeEngineClip(EngineKind kind);
std::shared_ptr<engine::AudioClip> MakeSkidClip();

} // namespace content

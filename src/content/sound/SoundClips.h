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
    const char* name;    // the loop under load
    const char* offName; // the loop off the throttle
    float firingHz;      // firing pulses per second the loop is made at
    int cylinders;
    float idleRpm;
    float redlineRpm;
};
const EngineClipRecipe& EngineRecipe(EngineKind kind);

// Loops: an engine at its own firing rate, under load or off the throttle, and squealing rubber
// ("skid").
std::shared_ptr<engine::AudioClip> MakeEngineClip(EngineKind kind, bool isOverrun = false);
std::shared_ptr<engine::AudioClip> MakeSkidClip();

// The engine's other layers: "intake" (a loop of rushing air), "whine" (a loop of a supercharger's
// tone), "pop" (one crack of the exhaust).
std::shared_ptr<engine::AudioClip> MakeIntakeClip();
std::shared_ptr<engine::AudioClip> MakeWhineClip();
std::shared_ptr<engine::AudioClip> MakePopClip();

// The world's sounds. Loops: "road" and "road_r" (the left and the right tyres on tarmac), "kerb" (tyres
// drumming over kerb ridges at 25 a second), "offroad" (grass and gravel), "scrape" (metal along a barrier),
// "wind_l" and "wind_r" (rushing air, one for each ear). One-shot: "whoosh" (a car rushing by).
std::shared_ptr<engine::AudioClip> MakeRoadClip(bool isLeft);
std::shared_ptr<engine::AudioClip> MakeKerbClip();
std::shared_ptr<engine::AudioClip> MakeOffRoadClip();
std::shared_ptr<engine::AudioClip> MakeScrapeClip();
std::shared_ptr<engine::AudioClip> MakeWindClip(bool isLeft);
std::shared_ptr<engine::AudioClip> MakeWhooshClip();

// The menus' sounds besides the click: "focus" (the focus moves), "back", "purchase", "locked".
std::shared_ptr<engine::AudioClip> MakeFocusClip();
std::shared_ptr<engine::AudioClip> MakeBackClip();
std::shared_ptr<engine::AudioClip> MakePurchaseClip();
std::shared_ptr<engine::AudioClip> MakeLockedClip();

} // namespace content

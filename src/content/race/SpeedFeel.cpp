/*
 * Turns the followed car's state into screen effects once a frame. LateUpdate takes the car from
 * the ChaseCamera on its own object, reads its speed, its "NOS" child and its place on the track,
 * and reduces them to two wishes, burning and on the edge. Ease moves the nitro and kerb fields
 * toward these, and the ScreenEffect's values are then set from the eased fields and the share of
 * top speed.
 */
#include "content/race/SpeedFeel.h"

#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackDresser.h"
#include "engine/core/Time.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float NITRO_WIDENING_DEG = 8.0f;
constexpr float EASE = 6.0f;      // 1/s, how fast the effects come and go
constexpr float KERB_BAND = 1.6f; // m inside the road's edge where the outer wheels ride the kerb
constexpr glm::vec3 NITRO_TINT{0.25f, 0.75f, 1.0f};

// Whether a point on the road lies within the band along either edge of the track's road.
bool IsOnRoadEdge(const PreparedTrack& track, const glm::vec3& at)
{
    const CentreLine& line = track.line;
    if (line.Count() == 0) {
        return false;
    }
    // Nearest sample by squared distance on the ground plane; height is ignored, so hills don't
    // skew the choice.
    float best = 1e30f;
    int nearest = 0;
    for (int i = 0; i < line.Count(); ++i) {
        const glm::vec3 d = at - line.positions[static_cast<std::size_t>(i)];
        const float squared = d.x * d.x + d.z * d.z;
        if (squared < best) {
            best = squared;
            nearest = i;
        }
    }
    const glm::vec3 d = at - line.positions[static_cast<std::size_t>(nearest)];
    const float across = std::abs(glm::dot(d, line.rights[static_cast<std::size_t>(nearest)]));
    const float edge = track.data.roadWidth * 0.5f;
    // With a 12 m road the edge is at 6 m, so distances between 4.4 m and 7 m from the centre line
    // count, on either side.
    return across > edge - KERB_BAND && across < edge + 1.0f;
}

float Ease(float now, float wanted, float dt)
{
    // The step is capped at the whole gap, so a long frame lands on the target instead of
    // overshooting: at 1/60 s it covers a tenth of the gap, from 1/6 s up all of it.
    return now + (wanted - now) * std::min(1.0f, EASE * dt);
}

} // namespace

void SpeedFeel::LateUpdate()
{
    auto* effect = gameObject().GetComponent<engine::ScreenEffect>();
    const auto* chase = gameObject().GetComponent<engine::ChaseCamera>();
    const engine::GameObject* car = chase ? chase->target.Get() : nullptr;
    if (!effect) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::UnscaledDeltaTime());
    const auto* controller = car ? car->GetComponent<engine::VehicleController>() : nullptr;
    const engine::GameObject* flame = car ? car->FindChild("NOS") : nullptr;
    const bool isBurning = flame && flame->ActiveSelf();
    float topShare = 0.0f;
    bool isOnEdge = false;
    if (controller) {
        const float speed = std::abs(controller->SpeedKmh());
        topShare = speed / std::max(controller->maxSpeedKmh, 1.0f);
        const engine::GameObject* trackRoot = engine::GameObject::Find("Track");
        const auto* dresser = trackRoot ? trackRoot->GetComponent<TrackDresser>() : nullptr;
        // The speed test comes first, so a slow car skips the scan over every sample of the line.
        isOnEdge = speed > 40.0f && dresser && dresser->track &&
                   IsOnRoadEdge(*dresser->track, car->transform().Position());
    }
    // Runs without a car too, so effects already showing fade out rather than freeze.
    nitro = Ease(nitro, isBurning ? 1.0f : 0.0f, dt);
    kerb = Ease(kerb, isOnEdge ? 1.0f : 0.0f, dt);
    effect->time = engine::Time::GameTime();
    effect->extraFieldOfViewDeg = NITRO_WIDENING_DEG * nitro;
    // Top speed and kerb don't add up, the stronger wins; nitro comes on top, so the shake peaks
    // at 0.8.
    effect->shake = std::max(0.4f * glm::smoothstep(0.8f, 0.97f, topShare), 0.6f * kerb) + 0.2f * nitro;
    effect->streaks = nitro;
    effect->tint = nitro * 0.8f;
    effect->tintColor = NITRO_TINT;
}

} // namespace content

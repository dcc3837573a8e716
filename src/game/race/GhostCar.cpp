#include "game/race/GhostCar.h"

#include "engine/core/EngineCore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceManager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

// The ghost's own copy of a surface: blended, pale and blue-white, so it never reads as a real car.
std::shared_ptr<const engine::Material> GhostMaterial(const std::shared_ptr<const engine::Material>& original)
{
    auto ghost = std::make_shared<engine::Material>(original ? *original : engine::Material());
    ghost->color = glm::vec4(glm::mix(glm::vec3(ghost->color), glm::vec3(0.8f, 0.9f, 1.0f), 0.6f),
                             ghost->color.a * GhostCar::ALPHA);
    ghost->isTransparent = true;
    ghost->emission += glm::vec3(0.12f, 0.15f, 0.2f);
    return ghost;
}

// The looks of one object of the car's template and its children: their places and meshes, nothing else.
void CopyLooks(const engine::GameObject& from, engine::GameObject& to,
               std::map<const engine::Material*, std::shared_ptr<const engine::Material>>& materials)
{
    if (const auto* renderer = from.GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh) {
        engine::MeshRenderer& copy = to.AddComponent<engine::MeshRenderer>();
        copy.mesh = renderer->mesh;
        auto& material = materials[renderer->material.get()];
        if (!material) {
            material = GhostMaterial(renderer->material);
        }
        copy.material = material;
        copy.isVisible = renderer->isVisible;
        copy.castsShadows = false;
        copy.tint = renderer->tint;
        copy.glowScale = renderer->glowScale;
    }
    const engine::Transform& transform = from.transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const engine::GameObject& child = transform.GetChild(i).gameObject();
        if (!child.ActiveSelf()) {
            continue; // the nitro's flame, lamps that are off
        }
        engine::GameObject& made = engine::GameObject::Create(child.name, &to.transform());
        made.transform().localPosition = child.transform().localPosition;
        made.transform().localRotation = child.transform().localRotation;
        made.transform().localScale = child.transform().localScale;
        CopyLooks(child, made, materials);
    }
}

} // namespace

GhostCar* GhostCar::Add(RaceManager& race, Replay record)
{
    if (record.poses.empty() || record.trackNumber != race.trackNumber ||
        record.totalLaps != race.totalLaps) {
        return nullptr;
    }
    const engine::GameObject* carTemplate = engine::Resources::Load("Cars/" + std::to_string(record.carId));
    if (!carTemplate) {
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create("GhostCar");
    GhostCar& ghost = object.AddComponent<GhostCar>();
    ghost.race = &race;
    ghost.record = std::move(record);
    ghost.BuildLooks(*carTemplate);
    ghost.LateUpdate();
    return &ghost;
}

void GhostCar::BuildLooks(const engine::GameObject& carTemplate)
{
    std::map<const engine::Material*, std::shared_ptr<const engine::Material>> materials;
    engine::GameObject& body = engine::GameObject::Create("Looks", &transform());
    body.transform().localScale = carTemplate.transform().localScale;
    CopyLooks(carTemplate, body, materials);
}

void GhostCar::FixedUpdate()
{
    if (RaceManager* manager = race.Get()) {
        WatchCrossings(*manager);
    }
}

// A waypoint the player's car took since the last step: the gap to the record race at the same one.
void GhostCar::WatchCrossings(RaceManager& manager)
{
    const std::vector<Replay::Crossing>& taken = manager.Recording().crossings;
    for (; crossingsSeen < taken.size(); ++crossingsSeen) {
        const Replay::Crossing& now = taken[crossingsSeen];
        for (const Replay::Crossing& then : record.crossings) {
            if (then.lap == now.lap && then.waypoint == now.waypoint) {
                const double gap = static_cast<double>(now.step - then.step) * engine::TimeState::FIXED_STEP;
                if (RaceHud* hud = manager.raceUI.Get()) {
                    hud->ShowGhostGap(GapText(gap), gap > 0.0);
                }
                break;
            }
        }
    }
}

// Between the two kept poses around the race's time, drawn as the cars are: a step behind the physics,
// part of the way to the next.
void GhostCar::LateUpdate()
{
    const RaceManager* manager = race.Get();
    if (!manager) {
        return;
    }
    const double step = manager->RaceStep() - 1 + engine::EngineCore::Current().time.FixedStepFraction();
    const double at = std::max(0.0, step) / Replay::POSE_PERIOD_STEPS;
    const auto index = static_cast<std::size_t>(at);
    if (index + 1 >= record.poses.size()) {
        gameObject().SetActive(false); // the record race is over: its car leaves the track
        return;
    }
    const float share = static_cast<float>(at - static_cast<double>(index));
    const Replay::Pose& from = record.poses[index];
    const Replay::Pose& to = record.poses[index + 1];
    transform().SetPositionAndRotation(glm::mix(from.position, to.position, share),
                                       glm::slerp(from.rotation, to.rotation, share));
}

std::string GhostCar::GapText(double seconds)
{
    const double tenths = std::round(std::abs(seconds) * 10.0) / 10.0;
    return fmt::format("{}{:.1f} s", seconds < 0.0 && tenths > 0.0 ? "−" : "+", tenths);
}

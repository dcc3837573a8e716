/*
 * Keeps the last two stepped world poses of each active, non-kinematic body and blends them to
 * place it on screen. LateFrame walks the loaded scenes to add new bodies and drop those no longer
 * found, FixedStep shifts each track forward by one pose, and the lookups only read the tracks.
 * Anything without a track is drawn at its own world pose.
 */
#include "engine/render/PoseHistory.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {

constexpr float SAME_PLACE = 1e-5f; // m; closer than this the body has not been moved by hand

Pose WorldPose(const GameObject& object)
{
    return {object.transform().Position(), object.transform().Rotation()};
}

bool IsMovingBody(const GameObject& object)
{
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    return body && body->Enabled() && !body->isKinematic;
}

} // namespace

void PoseHistory::FixedStep(double)
{
    for (auto& [key, track] : tracks) {
        const GameObject* object = track.object.Get();
        if (!object) {
            continue;
        }
        track.previous = track.current;
        track.current = WorldPose(*object);
        // A jump gets no blend: a body going from x = 0 to x = 10 in one step has both poses set
        // to 10, so it is not drawn sweeping across the gap.
        if (glm::distance(track.previous.position, track.current.position) > JUMP_DISTANCE) {
            track.previous = track.current;
        }
    }
}

void PoseHistory::Discover(const GameObject& object)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (IsMovingBody(object)) {
        auto [place, isNew] = tracks.try_emplace(&object);
        Track& track = place->second;
        // A new object can reuse the address of a destroyed one, so the key alone proves nothing;
        // the weak reference tells them apart and the track starts afresh with two equal poses.
        if (isNew || track.object.Get() != &object) {
            track.object = &object;
            track.previous = track.current = WorldPose(object);
        }
        track.isSeen = true;
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Discover(t.GetChild(i).gameObject());
    }
}

void PoseHistory::LateFrame()
{
    for (auto& [key, track] : tracks) {
        track.isSeen = false;
    }
    for (const Scene* scene : SceneRuntime::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            Discover(*root);
        }
    }
    std::erase_if(tracks, [](const auto& entry) { return !entry.second.isSeen; });
}

float PoseHistory::StepFraction()
{
    const double fraction = EngineCore::Current().time.FixedStepFraction();
    return static_cast<float>(glm::clamp(fraction, 0.0, 1.0));
}

bool PoseHistory::FindDrawnPose(const GameObject& object, Pose& outPose) const
{
    const auto found = tracks.find(&object);
    if (found == tracks.end() || found->second.object.Get() != &object) {
        return false;
    }
    const Track& track = found->second;
    const Pose actual = WorldPose(object);
    // q and -q are the same turn, hence the absolute dot product. It is the cosine of half the
    // angle between them, so turns below about half a degree count as unmoved.
    if (glm::distance(actual.position, track.current.position) > SAME_PLACE ||
        std::abs(glm::dot(actual.rotation, track.current.rotation)) < 1.0f - SAME_PLACE) {
        outPose = actual;
        return true;
    }
    const float t = StepFraction();
    // With x = 1.0 before, 1.4 after and t = 0.25, the body is drawn at 1.1.
    outPose.position = glm::mix(track.previous.position, track.current.position, t);
    outPose.rotation = glm::slerp(track.previous.rotation, track.current.rotation, t);
    return true;
}

Pose PoseHistory::DrawnPose(const GameObject& object) const
{
    Pose pose;
    if (!FindDrawnPose(object, pose)) {
        pose = WorldPose(object);
    }
    return pose;
}

Pose PoseHistory::Of(const GameObject& object)
{
    if (EngineCore::HasCurrent()) {
        if (const PoseHistory* history = EngineCore::Current().FindSystem<PoseHistory>()) {
            return history->DrawnPose(object);
        }
    }
    return WorldPose(object);
}

} // namespace engine

/*
 * Copies what one frame needs out of the loaded scenes into a FrameSnapshot. Take walks every
 * root, gathering meshes and blob shadows at once, while the camera, the environment and the
 * canvases are only noted in a WorldWalk and handled after the walk. The environment view is
 * filled before the camera, because the camera step reads the shadow distance from it. Objects
 * with a drawn pose in the history are moved there, children included, without touching the scene.
 */
#include "engine/render/SnapshotBuilder.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// What the recursive walk has found so far; the pointers are borrowed from the scenes and last for
// one Take.
struct SnapshotBuilder::WorldWalk
{
    FrameSnapshot* out = nullptr;
    const Camera* camera = nullptr;
    const Environment* environment = nullptr;
    std::vector<const Canvas*> canvases;
};

namespace {

// Rotation first, then position; scale is left out.
glm::mat4 PoseMatrix(const Pose& pose)
{
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

// Bounds the values for drawing, using a default Environment when the scenes have none. The fog's
// end is kept at least 1 past its start, so dividing by their distance stays finite: start 100 and
// end 50 give an end of 101.
EnvironmentView ViewOf(const Environment* e)
{
    static const Environment defaults;
    if (!e) {
        e = &defaults;
    }
    EnvironmentView v;
    const float length = glm::length(e->sunDirection);
    // A direction too short to normalise becomes straight up instead of dividing by almost zero.
    v.sunDirection = length > 1e-5f ? e->sunDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
    v.sunColor = e->sunColor;
    v.skyColor = e->skyColor;
    v.horizonColor = e->horizonColor;
    v.groundColor = e->groundColor;
    v.ambientIntensity = e->ambientIntensity;
    v.fogColor = e->fogColor;
    v.fogStart = e->fogStart;
    v.fogEnd = std::max(e->fogEnd, e->fogStart + 1.0f);
    v.shadowStrength = glm::clamp(e->shadowStrength, 0.0f, 1.0f);
    v.shadowDistance = std::max(e->shadowDistance, 5.0f);
    v.sunDiscSize = e->sunDiscSize;
    return v;
}

// Smooth noise in -1..1 from a few sines of unrelated rates: the shake wanders rather than jitters.
float Wander(double t, float seed)
{
    // The weights 0.5, 0.3 and 0.2 add up to 1, which bounds the result; the seed shifts each sine
    // differently, so two seeds give unlike motion.
    return float(0.5 * std::sin(t * 23.0 + seed) + 0.3 * std::sin(t * 37.0 + seed * 2.1) +
                 0.2 * std::sin(t * 61.0 + seed * 3.7));
}

constexpr float MAX_SHAKE_DEG = 0.5f;

} // namespace

// Clears the snapshot and refills it. The history may be null, and then objects are drawn at their
// actual poses; the pointer is kept in poses for the steps below.
void SnapshotBuilder::Take(FrameSnapshot& out, glm::ivec2 drawableSize, const PoseHistory* history)
{
    poses = history;
    out.Clear();
    out.drawableSize = drawableSize;
    WorldWalk walk;
    walk.out = &out;
    const std::vector<Scene*> scenes = SceneRuntime::Current().scenes.LoadedScenes();
    for (const Scene* scene : scenes) {
        for (const auto& root : scene->Roots()) {
            VisitWorld(*root, nullptr, walk);
        }
    }
    out.environment = ViewOf(walk.environment);
    TakeCamera(walk, out);

    // Higher sort orders draw later, on top; equal ones keep hierarchy order.
    std::stable_sort(walk.canvases.begin(), walk.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    // Interface scale follows the drawable's height alone; a wider window does not enlarge the
    // controls.
    const float pxPerRef = float(drawableSize.y) / Canvas::REFERENCE_HEIGHT;
    for (const Canvas* canvas : walk.canvases) {
        VisitUi(canvas->gameObject(), pxPerRef, out.ui);
    }
}

// Visits an object and then its children, skipping the whole branch when it is inactive. The
// correction is a world-space shift inherited from the nearest ancestor with a drawn pose, or
// null.
void SnapshotBuilder::VisitWorld(const GameObject& object, const glm::mat4* correction, WorldWalk& walk)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        walk.canvases.push_back(canvas);
        return; // the 2D layer holds no meshes
    }
    glm::mat4 moved;
    Pose drawn;
    if (poses && poses->FindDrawnPose(object, drawn)) {
        const Pose actual{object.transform().Position(), object.transform().Rotation()};
        // Undoes the actual pose and applies the drawn one, leaving scale alone. With the object
        // at x 10 but drawn at 9.5, unrotated, a child at 12 is drawn at 11.5. It replaces an
        // inherited correction rather than adding to it. The matrix lives in this call, which
        // outlasts the visits to the children that point to it.
        moved = PoseMatrix(drawn) * glm::inverse(PoseMatrix(actual));
        correction = &moved;
    }
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            if (!renderer->isVisible || !renderer->mesh || renderer->mesh->indices.empty()) {
                continue;
            }
            MeshDraw draw;
            draw.mesh = renderer->mesh;
            draw.material = renderer->material ? renderer->material : defaultMaterial;
            const glm::mat4 world = object.transform().WorldMatrix();
            draw.model = correction ? *correction * world : world;
            draw.tint = renderer->tint;
            draw.emission = renderer->emission;
            draw.glowScale = renderer->glowScale;
            draw.castsShadows = renderer->castsShadows;
            draw.shadowMesh = renderer->shadowMesh;
            walk.out->meshes.push_back(std::move(draw));
        } else if (const auto* group = dynamic_cast<const MeshInstances*>(component.get())) {
            if (!group->mesh || group->mesh->indices.empty() || !group->instances ||
                group->instances->matrices.empty()) {
                continue;
            }
            MeshDraw draw;
            draw.mesh = group->mesh;
            // An empty far mesh is passed on as null, so only one case means there is none.
            draw.farMesh = group->farMesh && !group->farMesh->indices.empty() ? group->farMesh : nullptr;
            draw.material = group->material ? group->material : defaultMaterial;
            const glm::mat4 world = object.transform().WorldMatrix();
            draw.model = correction ? *correction * world : world;
            draw.castsShadows = group->castsShadows;
            draw.instances = group->instances;
            draw.detailDistance = group->detailDistance;
            draw.drawDistance = group->drawDistance;
            walk.out->meshes.push_back(std::move(draw));
        } else if (const auto* blob = dynamic_cast<const BlobShadow*>(component.get())) {
            const glm::mat4 world = object.transform().WorldMatrix();
            BlobDraw draw;
            // The lift is applied before the scale, so the size does not stretch it; size.y runs
            // along the object's z axis.
            draw.model = glm::scale(
                glm::translate(correction ? *correction * world : world, glm::vec3(0.0f, blob->lift, 0.0f)),
                glm::vec3(blob->size.x, 1.0f, blob->size.y));
            draw.opacity = blob->opacity;
            walk.out->blobs.push_back(draw);
        } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
            // The greatest depth wins, and on a tie the later one visited: depths 0, 1, 1 pick the
            // third camera.
            if (!walk.camera || camera->depth >= walk.camera->depth) {
                walk.camera = camera;
            }
        } else if (const auto* environment = dynamic_cast<const Environment*>(component.get())) {
            // Unlike the camera, the first enabled environment met is kept.
            if (!walk.environment) {
                walk.environment = environment;
            }
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        VisitWorld(t.GetChild(i).gameObject(), correction, walk);
    }
}

// Fills the camera, the effect and the shadow focus. Without a camera or with an empty drawable it
// returns early, before hasCamera is set and before the aspect could divide by zero.
void SnapshotBuilder::TakeCamera(WorldWalk& walk, FrameSnapshot& out) const
{
    const Camera* camera = walk.camera;
    if (!camera || out.drawableSize.x <= 0 || out.drawableSize.y <= 0) {
        return;
    }
    const Transform& t = camera->transform();
    CameraView& view = out.camera;
    view.position = t.Position();
    view.forward = t.Forward();
    // A perspective projection needs a near plane above zero and a far plane beyond it.
    view.nearClip = std::max(camera->nearClip, 0.01f);
    view.farClip = std::max(camera->farClip, view.nearClip + 1.0f);
    // Our forward is +Z with +X to the right; GL's eye looks down -Z, so the view mirrors Z.
    glm::mat4 eye = glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(t.Rotation());
    float fieldOfViewDeg = camera->fieldOfViewDeg;
    if (const auto* effect = camera->gameObject().GetComponent<ScreenEffect>(); effect && effect->Enabled()) {
        fieldOfViewDeg += glm::clamp(effect->extraFieldOfViewDeg, 0.0f, 30.0f);
        const float shake = glm::radians(MAX_SHAKE_DEG) * glm::clamp(effect->shake, 0.0f, 1.0f);
        if (shake > 0.0f) {
            // At full shake this tilts by up to 0.5 degrees and the turn below by up to 0.3. Only
            // the local matrix is turned, so view.position and view.forward stay steady.
            eye = glm::rotate(eye, shake * Wander(effect->time, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f));
            eye = glm::rotate(eye, shake * 0.6f * Wander(effect->time, 1.3f), glm::vec3(0.0f, 1.0f, 0.0f));
        }
        out.effect.streaks = glm::clamp(effect->streaks, 0.0f, 1.0f);
        out.effect.tint = glm::clamp(effect->tint, 0.0f, 1.0f);
        out.effect.tintColor = effect->tintColor;
        // Wrapped while still a double, since a float loses fine steps as the clock grows: 2500.25
        // becomes 500.25.
        out.effect.time = float(std::fmod(effect->time, 1000.0));
    }
    // The inverse brings the world into the eye's space and the flip comes last, so a point 5 m
    // ahead ends at z -5.
    view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(eye);
    const float aspect = float(out.drawableSize.x) / float(out.drawableSize.y);
    // Clamped after the effect's share is added: 100 degrees plus 30 gives 120, not 130.
    view.projection = glm::perspective(glm::radians(glm::clamp(fieldOfViewDeg, 10.0f, 120.0f)), aspect,
                                       view.nearClip, view.farClip);
    out.hasCamera = true;

    const EnvironmentView& env = out.environment;
    // The environment's own focus comes first, then the target of a ChaseCamera on the camera's
    // object. With neither, the focus is a point ahead of the camera at 0.4 of the shadow
    // distance, 20 for a distance of 50.
    const GameObject* focus = walk.environment ? walk.environment->shadowFocus.Get() : nullptr;
    if (!focus) {
        if (const auto* chase = camera->gameObject().GetComponent<ChaseCamera>()) {
            focus = chase->target.Get();
        }
    }
    if (focus) {
        // The drawn position is used so that the focus moves with the object as it appears on
        // screen.
        out.shadowFocus = poses ? poses->DrawnPose(*focus).position : focus->transform().Position();
    } else {
        out.shadowFocus = view.position + view.forward * (env.shadowDistance * 0.4f);
    }
}

} // namespace engine

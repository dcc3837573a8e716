/*
 * Gives a built track the look it has on screen. Start calls Dress when the engine draws, and
 * Dress turns the meshes of a TrackDressing into objects under "Dressing", sets the light on the
 * root and hides the plain driven meshes. The track pointer has to be set before Start runs, or
 * nothing is dressed. Meshes and placement lists are shared with the dressing through shared
 * pointers and not copied.
 */
#include "content/tracks/TrackDresser.h"

#include "content/tracks/GantryLights.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackDressing.h"
#include "engine/Engine.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace content {

namespace {

// The mesh is shared, not copied. Without a material the renderer's own stays null. The returned
// reference lets the caller keep hold of the renderer, as Dress does for the gantry lamps.
engine::MeshRenderer& AddDrawn(engine::GameObject& parent, const std::string& name,
                               std::shared_ptr<const engine::MeshData> mesh, bool castsShadows,
                               std::shared_ptr<const engine::Material> material = nullptr)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.castsShadows = castsShadows;
    renderer.material = std::move(material);
    return renderer;
}

// The section's roadside things, one object per kind that stands there.
void AddRoadside(engine::GameObject& parent, std::size_t section, const TrackDressing& dressing)
{
    // Indexed by the kind's number, so the names must stay in the order of the kinds.
    static const char* const NAMES[ROADSIDE_KINDS] = {"Posts", "Fence", "Tyres", "Stones", "Trees"};
    for (int kind = 0; kind < ROADSIDE_KINDS; ++kind) {
        const auto& placements = dressing.sections[section].roadside[static_cast<std::size_t>(kind)];
        // MakeTrackDressing leaves the list null where a kind has no placements in this section or
        // no near mesh, so no empty object is made.
        if (!placements) {
            continue;
        }
        const RoadsideMesh& mesh = dressing.roadsideMeshes[static_cast<std::size_t>(kind)];
        engine::GameObject& object = engine::GameObject::Create(
            std::string(NAMES[kind]) + " " + std::to_string(section), &parent.transform());
        auto& group = object.AddComponent<engine::MeshInstances>();
        group.mesh = mesh.near;
        group.farMesh = mesh.far;
        group.instances = placements;
        group.detailDistance = mesh.detailDistance;
        group.drawDistance = mesh.drawDistance;
    }
}

void SetLight(engine::GameObject& root, const TrackLook& look)
{
    auto& e = root.AddComponent<engine::Environment>();
    e.sunDirection = look.SunDirection();
    e.sunColor = look.sunColour;
    e.skyColor = look.skyColour;
    e.horizonColor = look.horizonColour;
    // Light from below takes the field's colour.
    e.groundColor = look.groundColour * 0.8f;
    e.ambientIntensity = look.ambient;
    // Fog has the horizon's colour, so distant things fade into the edge of the sky and not into a
    // band of another colour.
    e.fogColor = look.horizonColour;
    e.fogStart = look.fogStart;
    e.fogEnd = look.fogEnd;
    e.shadowStrength = look.shadowStrength;
    // The disc has a size only while the sun stands below 60 degrees: 45 gives 0.03, while 60 and
    // above give 0.
    e.sunDiscSize = look.sunElevationDeg < 60.0f ? 0.03f : 0.0f;
}

// Switches off only the renderers. The objects and their colliders stay, so the cars still drive
// on them. A missing child or renderer is passed over.
void HideDriven(engine::GameObject& root)
{
    for (const char* name : {"Road", "Barriers", "Ground"}) {
        if (engine::GameObject* object = root.FindChild(name)) {
            if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
                renderer->isVisible = false;
            }
        }
    }
}

} // namespace

void TrackDresser::Start()
{
    if (engine::Engine::Current().IsDrawn()) {
        Dress();
    }
}

void TrackDresser::Dress()
{
    // Returning here leaves isDressed false, so a call that came before the track was set can be
    // followed by one that works. Once dressed, further calls do nothing, which prevents a second
    // set of objects and a second Environment.
    if (isDressed || !track || !track->IsValid()) {
        return;
    }
    isDressed = true;
    // Made off the main thread when the race loaded in the background; else here, once.
    std::shared_ptr<const TrackDressing> dressing = track->dressing;
    if (!dressing) {
        dressing = MakeTrackDressing(track->data, track->line);
    }
    engine::GameObject& root = gameObject();
    engine::GameObject& dressed = engine::GameObject::Create("Dressing", &root.transform());
    for (std::size_t k = 0; k < dressing->sections.size(); ++k) {
        // Road sections cast no shadows and props do. Both share the section number k with the
        // roadside objects.
        AddDrawn(dressed, "Road " + std::to_string(k), dressing->sections[k].road, false);
        AddDrawn(dressed, "Props " + std::to_string(k), dressing->sections[k].props, true);
        AddRoadside(dressed, k, *dressing);
    }
    // The field lies under everything: drawn after the rest, only where nothing stands on it.
    auto field = std::make_shared<engine::Material>();
    field->name = "field";
    field->drawOrder = 1;
    for (std::size_t k = 0; k < dressing->ground.size(); ++k) {
        AddDrawn(dressed, "Field " + std::to_string(k), dressing->ground[k], false, field);
    }
    // Null when the track has no water, and then there is no "Sea" object.
    if (dressing->water) {
        auto water = std::make_shared<engine::Material>();
        water->name = "sea";
        water->gloss = 0.8f;
        AddDrawn(dressed, "Sea", dressing->water, false, water);
    }
    auto far = std::make_shared<engine::Material>();
    far->name = "horizon";
    // One above the field's order, so the horizon is drawn after the field, and both after
    // everything left at the default.
    far->drawOrder = 2;
    AddDrawn(dressed, "Horizon", dressing->horizon, false, far);
    AddDrawn(dressed, "StartMarks", dressing->startMarks, false);

    engine::GameObject& gantry = engine::GameObject::Create("StartGantry", &dressed.transform());
    AddDrawn(gantry, "Frame", dressing->gantry, true);
    auto& lights = gantry.AddComponent<GantryLights>();
    // Each lamp gets an object and renderer of its own so that it can change apart from the
    // others. They are added in the order of gantryLamps, so index k means the same lamp in both
    // lists.
    for (std::size_t k = 0; k < dressing->gantryLamps.size(); ++k) {
        lights.lamps.emplace_back(
            &AddDrawn(gantry, "Lamp " + std::to_string(k), dressing->gantryLamps[k], false));
    }
    SetLight(root, track->data.look);
    HideDriven(root);
}

} // namespace content

#pragma once

#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTuning.h"
#include "game/data/GameData.h"
#include "game/race/RaceLoader.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace racetest {

// A fixed step makes runs repeatable: 0.3 s is 18 frames on any machine.
constexpr double FRAME = 1.0 / 60.0;

// What the fixture's track provides.
struct Track
{
    // Enough for the eleven cars of level 47; a test lowers it to force cars off the grid.
    int slots = 11;
    int waypoints = 4;
    std::set<std::string> leaveOut; // scene objects the track does not provide
};

// A small race on a flat square: waypoints at the corners, "Waypoint 0" on the start line, the grid
// behind it facing +z, stand-in car templates (a box body with a vehicle controller and a "NOS"
// child) and the real race template with its HUD.
class RaceFixture : public ::testing::Test
{
protected:
    static constexpr float SIDE = 100.0f;     // m, side of the square
    static constexpr float GRID_BACK = 15.0f; // m from the line to the first grid row

    // GoogleTest creates a new fixture object for each test, so every test has an engine of its
    // own.
    engine::Engine engine;

    void SetUp() override
    {
        // Some tests provoke errors on purpose. They are kept off the console but still counted,
        // so LoggedError and ErrorCount see them.
        engine.log.SetEchoErrors(false);
        RegisterStandInCars();
        content::RegisterRaceContent(engine);
        content::RegisterSoundContent(engine);
        content::RegisterUiContent(engine);
    }

    // Writes a single value with no check, which lets a test store a level or car that does not
    // exist.
    void Store(const char* key, int value) { engine.settings->SetInt(key, value); }

    // Stores a level's race hand-off as level selection does.
    void StoreLevel(int index)
    {
        const auto& levels = LevelsOfCatalogue();
        // at() throws for an index outside the catalogue, so a test of an invalid level uses Store
        // instead.
        const Level& level = *levels.at(index);
        Store("VZ_Level", index);
        Store("VZ_TrackNumber", level.trackNumber);
        Store("VZ_Difficulty", level.difficulty);
        Store("VZ_TotalLaps", level.totalLaps);
    }

    // Loads the race scene and runs the frame in which the race controller sets up and the next, in
    // which the cars' trackers start.
    void StartRace(Track track = Track())
    {
        // The track is captured by value: the scene stays registered after StartRace has returned
        // and its parameter is gone.
        engine.scenes.Register("FixtureTrack", [track](const std::shared_ptr<void>&) { BuildTrack(track); });
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("FixtureTrack"));
        engine.Frame(FRAME);
        engine.Frame(FRAME);
    }

    void RunSeconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 233.9999 for 3.9 s
        // would be cut to 233.
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Frame(FRAME);
        }
    }

    // Searches by name at every call, so the result belongs to the scene loaded now; a reference
    // kept across a scene change would dangle.
    RaceManager& Race()
    {
        engine::GameObject* object = engine::GameObject::Find("RaceManager");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RaceManager>();
    }
    RaceUI& Hud() { return *engine::GameObject::Find("RaceUI")->GetComponent<RaceUI>(); }
    engine::GameObject& Waypoint(int n) { return *engine::GameObject::Find("Waypoint " + std::to_string(n)); }
    static glm::vec3 WaypointPosition(int n, int count)
    {
        const glm::vec3 corners[] = {{0, 1, 0}, {0, 1, SIDE}, {SIDE, 1, SIDE}, {SIDE, 1, 0}};
        if (count == 4) {
            return corners[n];
        }
        // Other counts: evenly along the square's four sides.
        const float along = 4.0f * SIDE * static_cast<float>(n) / static_cast<float>(count);
        const int side = static_cast<int>(along / SIDE);
        const float t = (along - SIDE * static_cast<float>(side)) / SIDE;
        return glm::mix(corners[side % 4], corners[(side + 1) % 4], t);
    }

    bool LoggedError(const std::string& text) const { return engine.log.ErrorCount(text) > 0; }
    int ErrorCount() const { return engine.log.ErrorCount(); }

private:
    static const std::vector<std::unique_ptr<Level>>& LevelsOfCatalogue()
    {
        // Level data is needed before any scene is loaded, so the holders are created on first
        // use.
        if (!GameData::instance) {
            content::AddLongLivedHolders();
        }
        return GameData::instance->levels;
    }

    void RegisterStandInCars()
    {
        for (int id = 0; id < 10; ++id) {
            engine.resources.RegisterTemplate("Cars/" + std::to_string(id), [](engine::GameObject& root) {
                root.AddComponent<engine::Rigidbody>().mass = engine::vehicle_tuning::CAR_MASS;
                auto& box = root.AddComponent<engine::BoxCollider>();
                box.size = {1.8f, 0.9f, 4.4f};
                box.center = {0.0f, 0.6f, 0.0f};
                root.AddComponent<engine::VehicleController>();
                // The nitro child starts inactive, as a car that is not boosting.
                engine::GameObject::Create("NOS", &root.transform()).SetActive(false);
            });
        }
        // Empty templates are enough: the tests look for the cloned markers by name, not by shape.
        engine.resources.RegisterTemplate("Misc/BlueTarget", [](engine::GameObject&) {});
        engine.resources.RegisterTemplate("Misc/RedTarget", [](engine::GameObject&) {});
    }

    // Returns null for a name the track leaves out. The callers then skip its children too, so a
    // missing container takes its waypoints or slots with it.
    static engine::GameObject* Make(const Track& track, const std::string& name,
                                    engine::GameObject* parent = nullptr)
    {
        if (track.leaveOut.count(name)) {
            return nullptr;
        }
        return &engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }

    static void BuildTrack(const Track& track)
    {
        // StoreLevel may already have created the holders; a second set would put another
        // catalogue beside the one in use.
        if (!GameData::instance) {
            content::AddLongLivedHolders();
        }
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        auto& floor = ground.AddComponent<engine::BoxCollider>();
        floor.size = {2000.0f, 1.0f, 2000.0f};
        // The slab is 1 m thick, so a centre at -0.5 puts its upper face at height 0.
        floor.center = {0.0f, -0.5f, 0.0f};

        if (engine::GameObject* container = Make(track, "Waypoints Container")) {
            for (int n = 0; n < track.waypoints; ++n) {
                engine::GameObject& waypoint =
                    engine::GameObject::Create("Waypoint " + std::to_string(n), &container->transform());
                waypoint.tag = "waypoint";
                waypoint.transform().localPosition = WaypointPosition(n, track.waypoints);
                auto& trigger = waypoint.AddComponent<engine::BoxCollider>();
                trigger.isTrigger = true;
                trigger.size = {30.0f, 6.0f, 2.0f};
            }
        }
        if (engine::GameObject* grid = Make(track, "StartPositions")) {
            for (int n = 0; n < track.slots; ++n) {
                engine::GameObject& slot =
                    engine::GameObject::Create("Slot " + std::to_string(n), &grid->transform());
                // Even slots stand left and odd ones right, two to a row. Slot 5 is in row 2, at x
                // = 3 and z = -15 - 16 = -31.
                const float side = n % 2 == 0 ? -3.0f : 3.0f;
                slot.transform().localPosition = {side, 0.1f, -GRID_BACK - 8.0f * static_cast<float>(n / 2)};
                // Slots may face anywhere: cars are turned toward the line.
                slot.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
            }
        }
        engine::GameObject& aiPath = engine::GameObject::Create(engine::AiPath::OBJECT_NAME);
        auto& line = aiPath.AddComponent<engine::AiPath>();
        for (int n = 0; n < 40; ++n) {
            // Waypoints hang 1 m above the ground, while the driving line lies on it.
            line.points.push_back(WaypointPosition(n, 40) - glm::vec3(0, 1, 0));
            line.halfWidths.push_back(8.0f);
        }
        // Added last, so the objects the race looks up by name are already in the scene.
        engine::GameObject::Create("RaceLoader").AddComponent<RaceLoader>();
    }
};

} // namespace racetest

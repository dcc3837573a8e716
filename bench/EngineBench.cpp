// What the engine itself costs: a frame of a race-sized scene, a settings write, and a car-sized copy.

#include "engine/Engine.h"
#include "engine/core/SqliteSettingsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A component with a game-like Update: a little transform work every frame.
class Spinner : public engine::ComponentOf<Spinner>
{
public:
    float degreesPerSecond = 90.0f;
    glm::vec3 lastPosition{0.0f};
    void Update() override
    {
        // Scaling by the frame's time keeps the speed independent of the frame rate: at 1/60 s a
        // frame this is 90 / 60 = 1.5 degrees.
        transform().Rotate({0.0f, degreesPerSecond * static_cast<float>(engine::Time::DeltaTime()), 0.0f});
        lastPosition = transform().Position();
    }
};

// Routines like the game's standings and timers.
class Ticker : public engine::ComponentOf<Ticker>
{
public:
    // Shared by all the routines started on this component, whichever kind they are.
    int ticks = 0;
    engine::Routine EveryFrame()
    {
        // The loop has no exit; the co_await is what hands control back, and without it the first
        // resume would hang the frame.
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    engine::Routine Every(double period)
    {
        // The wait comes before the count, so the first tick falls one period after the start, not
        // at once.
        for (;;) {
            co_await engine::WaitForSeconds(period);
            ++ticks;
        }
    }
};

// A settings-only component with handles into its own hierarchy, as car parts have.
class Part : public engine::ComponentOf<Part>
{
public:
    engine::Weak<engine::GameObject> root;
    engine::Weak<engine::GameObject> parent;
    float massKg = 10.0f;
};

// Counts the object itself plus its whole subtree by recursion, so an object without children
// gives 1.
int CountObjects(const engine::GameObject& object)
{
    int count = 1;
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        count += CountObjects(object.transform().GetChild(i).gameObject());
    }
    return count;
}

// 11 cars of 10 objects, a track with 60 waypoints and 250 pieces of scenery, and a HUD of 77 UI
// objects: 500 objects, 100 of them updating, 20 routines running.
void BuildRaceScene()
{
    // Counts towards the 100 updating objects: the wheels give 11 * 4 = 44, so the first 56 trees
    // get a Spinner as well and the other 194 stay idle.
    int spinners = 0;
    for (int car = 0; car < 11; ++car) {
        engine::GameObject& root = engine::GameObject::Create("Car" + std::to_string(car));
        root.transform().localPosition = {car * 3.0f, 0.0f, 0.0f};
        engine::GameObject& chassis = engine::GameObject::Create("Chassis", &root.transform());
        for (int wheel = 0; wheel < 4; ++wheel) {
            engine::GameObject& w =
                engine::GameObject::Create("Wheel" + std::to_string(wheel), &chassis.transform());
            w.AddComponent<Spinner>();
            ++spinners;
        }
        for (const char* name : {"NOS", "Body", "Lights", "Driver"}) {
            engine::GameObject::Create(name, &root.transform());
        }
    }
    engine::GameObject& waypoints = engine::GameObject::Create("Waypoints Container");
    for (int i = 0; i < 60; ++i) {
        engine::GameObject::Create("Waypoint " + std::to_string(i), &waypoints.transform()).tag = "waypoint";
    }
    engine::GameObject& scenery = engine::GameObject::Create("Scenery");
    for (int i = 0; i < 250; ++i) {
        engine::GameObject& piece = engine::GameObject::Create("Tree", &scenery.transform());
        if (spinners < 100) {
            piece.AddComponent<Spinner>();
            ++spinners;
        }
    }
    engine::GameObject& hud = engine::GameObject::Create("RaceUI");
    hud.AddComponent<engine::Canvas>();
    for (int i = 0; i < 76; ++i) {
        engine::GameObject& item = engine::GameObject::Create("Item", &hud.transform());
        engine::Place(item, engine::Anchor::TOP_LEFT, {20.0f + i * 10.0f, 40.0f}, {40, 40});
        item.AddComponent<engine::Image>();
        // Indices 0, 3, ... 75 match, so 26 of the 76 items carry a Text besides their Image.
        if (i % 3 == 0) {
            item.AddComponent<engine::Text>().text = "00:00";
        }
    }
    engine::GameObject& manager = engine::GameObject::Create("RaceManager");
    Ticker& ticker = manager.AddComponent<Ticker>();
    for (int i = 0; i < 10; ++i) {
        // Ten pairs make the 20 routines. The timed ones have periods from 0.1 s to 0.55 s in
        // steps of 0.05 s, so they don't all wake in the same frame.
        ticker.StartRoutine("EveryFrame", &Ticker::EveryFrame);
        ticker.StartRoutine("Every", &Ticker::Every, 0.1 + i * 0.05);
    }
}

void BM_FrameOfARaceSizedScene(benchmark::State& state)
{
    // The engine has to exist before BuildRaceScene, which is handed no engine and whose objects
    // end up in this one's active scene.
    engine::Engine engine;
    BuildRaceScene();
    int objects = 0;
    for (const auto& root : engine.scenes.ActiveScene()->Roots()) {
        objects += CountObjects(*root);
    }
    engine.Frame(FRAME); // the Starts
    for (auto _ : state) {
        engine.Frame(FRAME);
    }
    state.counters["objects"] = objects;
    state.counters["updating"] = engine.registry.Count<Spinner>();
    state.counters["routines"] = engine.routines.Count();
}
BENCHMARK(BM_FrameOfARaceSizedScene)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrite(benchmark::State& state)
{
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
    // afterwards folder holds the real path.
    std::string folder = (std::filesystem::temp_directory_path() / "gridlight-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        // The inner block makes the store and then the engine go out of scope before remove_all
        // deletes the folder with the database in it.
        engine::Engine engine;
        const auto store = engine::SqliteSettingsStore::Open(folder + "/settings.db");
        int coins = 0;
        for (auto _ : state) {
            // Counting up gives each write a value different from the last one, so no iteration
            // stores what is already there.
            store->SetInt("coins", ++coins);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

// "Cars/bench": a root with 49 descendants, each with a part wired to the root and its parent.
void RegisterFiftyObjectTemplate(engine::Engine& engine)
{
    engine.resources.RegisterTemplate("Cars/bench", [](engine::GameObject& root) {
        // Holds the objects by index so that later ones can look up their parent. Object i hangs
        // from (i - 1) / 3: 1 to 3 from the root, 4 to 6 from object 1, 49 from object 16. The
        // parent's index is smaller than i, so it has already been created. The result is a tree
        // four levels deep below the root.
        std::vector<engine::GameObject*> objects{&root};
        for (int i = 1; i < 50; ++i) {
            engine::GameObject& parent = *objects[(i - 1) / 3];
            engine::GameObject& object =
                engine::GameObject::Create("Part" + std::to_string(i), &parent.transform());
            Part& part = object.AddComponent<Part>();
            part.root = &root;
            part.parent = &parent;
            objects.push_back(&object);
        }
    });
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state)
{
    engine::Engine engine;
    RegisterFiftyObjectTemplate(engine);
    const engine::GameObject& original = *engine::Resources::Load("Cars/bench");
    std::vector<engine::GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(&engine::Instantiate(original));
        // Copies are destroyed in batches with the timer paused, which keeps destruction out of
        // the result and the live copies to at most 100 * 50 = 5000 objects. Pausing has a cost of
        // its own, so it happens once per hundred copies, not after each.
        if (copies.size() == 100) {
            state.PauseTiming();
            for (engine::GameObject* copy : copies) {
                engine.DestroyNow(*copy);
            }
            copies.clear();
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = CountObjects(original);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

// Stands outside the unnamed namespace because it expands to main, which has to be a global
// function.
BENCHMARK_MAIN();

// Measures how well the bot keeps to the road: it races the first ladder level of each track (or the
// levels asked) in the cars asked, with a few seeds, and prints for every race how long the player's
// car was off the road surface, the longest stretch off it, when it first left it, and how often the
// bot pressed the reset button.
//
// Usage: gridlight_bot_road [--tracks 0-7 | --levels 3,11] [--cars 0] [--seeds 1,2] [--seconds 150]

#include "LadderLevels.h"
#include "NumberList.h"

#include "app/Autopilot.h"
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race/RoadSpot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Options
{
    std::vector<int> tracks{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> levels; // when given, these instead of the tracks' first levels
    std::vector<int> cars{0};
    std::vector<int> seeds{1, 2};
    double seconds = 150.0;
};

struct Result
{
    double offRoad = 0.0;   // s off the road surface after the release
    double inside = 0.0;    // s of it on the inside of a bend (cutting it), the rest wide or on a straight
    double longest = 0.0;   // s, the longest stretch off it
    double firstOff = -1.0; // s after the release it first left it
    double raced = 0.0;     // s from the release to the finish (or the time limit)
    int resets = 0;         // presses of the reset button by the bot
    bool isFinished = false;
};

Result RunRace(int level, int car, int seed, double seconds)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine.random.Seed(seed);
    engine.scenes.isBackgroundLoadAwaited = true;
    engine.settings->SetInt(ProfileKeys::CAR, car);
    engine.settings->SetString(ProfileKeys::CARS_OWNED, std::to_string(car) + ",");
    content::RegisterGame(engine);
    app::RaceSceneHook hook(engine, true);
    content::AddLongLivedHolders();
    Result result;
    if (app::StartRace(engine, level) != app::RaceStart::STARTED) {
        std::fprintf(stderr, "level %d does not start\n", level);
        std::exit(1);
    }
    hook.AfterFrame(engine);
    double releasedAt = -1.0;
    double stretch = 0.0;
    int hint = -1;
    while (static_cast<double>(engine.time.frameCount) < (seconds + 30.0) / FRAME) {
        engine.Frame(FRAME);
        hook.AfterFrame(engine);
        if (hook.HasRaceFailed()) {
            break;
        }
        engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
        RaceManager* race = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
        const engine::AiPath* path = RoadSpot::FindPath();
        if (!race || !race->IsRaceSetUp() || !path || !race->myCarController) {
            continue;
        }
        if (!race->FinishOrder().empty()) {
            result.isFinished = true;
            break;
        }
        if (releasedAt < 0.0) {
            if (!race->myCarController->canControl) {
                continue;
            }
            releasedAt = engine.time.GameTime();
        }
        const double now = engine.time.GameTime() - releasedAt;
        if (now > seconds) {
            break;
        }
        result.raced = now;
        const RoadSpot spot = RoadSpot::Of(*path, race->myCarController->transform().Position(), hint);
        hint = spot.index;
        if (spot.IsOnRoad()) {
            stretch = 0.0;
            continue;
        }
        result.firstOff = result.firstOff < 0.0 ? now : result.firstOff;
        result.offRoad += FRAME;
        const glm::vec3 ahead = path->Direction(spot.index + 6);
        const float bend = glm::cross(spot.direction, ahead).y; // > 0: the road bends right
        result.inside += bend * spot.across > 0.0f && std::abs(bend) > 0.05f ? FRAME : 0.0;
        stretch += FRAME;
        result.longest = std::max(result.longest, stretch);
    }
    if (engine::GameObject* bot = engine::GameObject::Find("RaceWatch")) {
        if (const auto* autopilot = bot->GetComponent<app::Autopilot>()) {
            result.resets = autopilot->Resets();
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--tracks") {
            options.tracks = balance::ParseList(value);
        } else if (flag == "--levels") {
            options.levels = balance::ParseList(value);
        } else if (flag == "--cars") {
            options.cars = balance::ParseList(value);
        } else if (flag == "--seeds") {
            options.seeds = balance::ParseList(value);
        } else if (flag == "--seconds") {
            options.seconds = std::max(1.0, std::atof(value.c_str()));
        } else {
            std::fprintf(stderr, "unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    std::vector<int> levels = options.levels;
    std::vector<int> tracks;
    {
        engine::Engine engine;
        engine.log.SetEchoErrors(false);
        content::RegisterGame(engine);
        content::AddLongLivedHolders();
        if (levels.empty()) {
            for (int track : options.tracks) {
                levels.push_back(balance::FirstLevelOn(track));
            }
        }
        for (int level : levels) {
            const auto& all = GameData::instance->levels;
            tracks.push_back(level >= 0 && level < static_cast<int>(all.size()) ? all[level]->trackNumber
                                                                                : -1);
        }
    }
    std::printf("track level car seed | off road s | inside s | longest s | first off at s | raced s | "
                "resets | finished\n");
    for (std::size_t n = 0; n < levels.size(); ++n) {
        if (tracks[n] < 0) {
            continue;
        }
        for (int car : options.cars) {
            for (int seed : options.seeds) {
                const Result r = RunRace(levels[n], car, seed, options.seconds);
                std::printf("%5d %5d %3d %4d | %10.2f | %8.2f | %9.2f | %14.1f | %7.1f | %6d | %s\n",
                            tracks[n], levels[n], car, seed, r.offRoad, r.inside, r.longest, r.firstOff,
                            r.raced, r.resets, r.isFinished ? "yes" : "no");
                std::fflush(stdout);
            }
        }
    }
    return 0;
}

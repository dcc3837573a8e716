// Measures the reset button all round the lap of every track: the bot drives the first ladder level of
// each track, and the reset key is pressed again and again at speed, at times spread over the laps.
// For every press it checks that the car is put at rest, and one second later that it stands on the
// road on its wheels facing within 15° of the road's direction; and it times what the press cost by
// how far behind a run without resets the car then is, just before the next press.
//
// Usage: gridlight_resets [--tracks 0-7] [--car 0] [--runs 8] [--presses 14] [--period 11] [--seed 1]

#include "BalanceLine.h"
#include "LadderLevels.h"
#include "NumberList.h"

#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceManager.h"
#include "game/race/RoadSpot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double FIRST_PRESS = 14.0; // s after the release: the car is well under way
constexpr double CHECK_AFTER = 1.0;  // s after a press
constexpr double COST_BEFORE = 0.2;  // s before the next press the cost is read
constexpr float FACING_DEG = 15.0f;
constexpr double COST_LIMIT = 6.0;

struct Options
{
    std::vector<int> tracks{0, 1, 2, 3, 4, 5, 6, 7};
    int car = 0;
    int runs = 8;
    int presses = 14;
    double period = 11.0;
    int seed = 1;
};

struct Press
{
    double at = 0.0;          // game s since the release
    double lapShare = 0.0;    // where on the lap, 0..1 from the line
    float speedKmh = 0.0f;    // as the key went down
    bool isAtRest = false;    // right after
    bool isOnRoad = false;    // a second later: on the road surface, on its wheels
    float offRoadDeg = 0.0f;  // a second later, its heading against the road's
    double cost = 0.0;        // s
    double setBack = 0.0;     // m the car was put back along the road
    double setBackCost = 0.0; // s of the cost that the set-back alone explains, at the pace run's speed there
};

// One race with the reset key pressed at the given times (none for the run that sets the pace).
class ResetRun
{
public:
    ResetRun(int level, const Options& options, std::vector<double> pressTimes)
        : level(level), options(options), pressTimes(std::move(pressTimes))
    {
    }

    // Progress (m along the line from the start) every frame after the release.
    std::vector<double> progress;
    std::vector<Press> presses;

    void Run(double seconds);

private:
    bool Follow(engine::Engine& engine);
    void Check(Press& press, const RaceManager& race);

    int level;
    Options options;
    std::vector<double> pressTimes;
    balance::Line line;
    int pathIndex = -1;
    double arcAt = 0.0;
    double travelled = 0.0;
    double releasedAt = -1.0;
    std::size_t nextPress = 0;
    float lastSpeedKmh = 0.0f;
    std::vector<std::pair<double, std::size_t>> checks; // time to check, press index
};

void ResetRun::Run(double seconds)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine.random.Seed(options.seed);
    engine.scenes.isBackgroundLoadAwaited = true;
    engine.settings->SetInt(ProfileKeys::CAR, options.car);
    engine.settings->SetString(ProfileKeys::CARS_OWNED, std::to_string(options.car) + ",");
    content::RegisterGame(engine);
    app::RaceSceneHook hook(engine, true);
    content::AddLongLivedHolders();
    if (app::StartRace(engine, level) != app::RaceStart::STARTED) {
        std::fprintf(stderr, "level %d does not start\n", level);
        std::exit(1);
    }
    hook.AfterFrame(engine);
    const double frameLimit = (seconds + 30.0) / FRAME;
    bool isKeyDown = false;
    while (static_cast<double>(engine.time.frameCount) < frameLimit) {
        if (isKeyDown) {
            engine.input.QueueKeyUp(engine::Key::R);
            isKeyDown = false;
        }
        const double now = releasedAt >= 0.0 ? engine.time.GameTime() + FRAME - releasedAt : -1.0;
        if (nextPress < pressTimes.size() && now >= pressTimes[nextPress]) {
            engine.input.QueueKeyDown(engine::Key::R);
            isKeyDown = true;
        }
        engine.Frame(FRAME);
        hook.AfterFrame(engine);
        if (hook.HasRaceFailed() || !Follow(engine)) {
            break;
        }
        if (releasedAt >= 0.0 && engine.time.GameTime() - releasedAt > seconds) {
            break;
        }
    }
}

bool ResetRun::Follow(engine::Engine& engine)
{
    engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
    RaceManager* race = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
    const engine::AiPath* path = RoadSpot::FindPath();
    if (!race || !race->IsRaceSetUp() || !path) {
        return true;
    }
    if (!race->FinishOrder().empty()) {
        return false;
    }
    const engine::GameObject* car = race->playerCarObject.Get();
    const engine::VehicleController* controller = race->myCarController.Get();
    if (!car || !controller) {
        return false;
    }
    const glm::vec3 position = car->transform().Position();
    if (!line.path) {
        line.Build(*path);
        pathIndex = path->Nearest(position);
        arcAt = line.ArcAt(pathIndex, position);
    }
    if (releasedAt < 0.0) {
        if (!controller->canControl) {
            return true;
        }
        releasedAt = engine.time.GameTime();
    }
    const double now = engine.time.GameTime() - releasedAt;
    pathIndex = path->Nearest(position, pathIndex);
    const double arc = line.ArcAt(pathIndex, position);
    travelled += line.Step(arcAt, arc);
    arcAt = arc;
    progress.push_back(travelled);
    // A press went in this frame: the key acts in the frame it goes down.
    if (nextPress < pressTimes.size() && now + 1e-9 >= pressTimes[nextPress]) {
        Press press;
        press.at = now;
        press.lapShare = std::fmod(line.Step(line.lineArc, arc) + line.length, line.length) / line.length;
        press.speedKmh = lastSpeedKmh;
        press.setBack = progress.size() >= 2 ? progress[progress.size() - 2] - progress.back() : 0.0;
        const auto* body = car->GetComponent<engine::Rigidbody>();
        press.isAtRest =
            body && glm::length(body->Velocity()) < 0.05f && glm::length(body->AngularVelocity()) < 0.05f;
        presses.push_back(press);
        checks.emplace_back(now + CHECK_AFTER, presses.size() - 1);
        ++nextPress;
    }
    lastSpeedKmh = std::fabs(controller->SpeedKmh());
    for (auto it = checks.begin(); it != checks.end();) {
        if (now + 1e-9 >= it->first) {
            Check(presses[it->second], *race);
            it = checks.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

void ResetRun::Check(Press& press, const RaceManager& race)
{
    const engine::GameObject* car = race.playerCarObject.Get();
    const engine::VehicleController* controller = race.myCarController.Get();
    const engine::AiPath* path = RoadSpot::FindPath();
    if (!car || !controller || !path) {
        return;
    }
    const engine::Transform& t = car->transform();
    const RoadSpot spot = RoadSpot::Of(*path, t.Position(), pathIndex);
    const float height = t.Position().y - spot.centre.y;
    press.isOnRoad = spot.IsOnRoad() && controller->WheelsOnGround() >= 3 && height < 1.5f && t.Up().y > 0.9f;
    glm::vec3 forward = t.Forward();
    forward.y = 0.0f;
    const float along = glm::dot(glm::normalize(forward), spot.direction);
    press.offRoadDeg = glm::degrees(std::acos(std::clamp(along, -1.0f, 1.0f)));
}

// The game time at which a run first got as far as `metres`, by the pace run's progress.
double TimeAtProgress(const std::vector<double>& pace, double metres)
{
    double best = 0.0;
    for (std::size_t i = 0; i < pace.size(); ++i) {
        if (pace[i] >= metres) {
            return static_cast<double>(i) * FRAME;
        }
        best = static_cast<double>(i) * FRAME;
    }
    return best + 1e9; // never that far: counts as a huge cost
}

double Lag(const std::vector<double>& run, const std::vector<double>& pace, double at)
{
    const std::size_t frame = std::min(run.size() - 1, static_cast<std::size_t>(std::max(at, 0.0) / FRAME));
    return static_cast<double>(frame) * FRAME - TimeAtProgress(pace, run[frame]);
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
        } else if (flag == "--car") {
            options.car = std::atoi(value.c_str());
        } else if (flag == "--runs") {
            options.runs = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--presses") {
            options.presses = std::max(1, std::atoi(value.c_str()));
        } else if (flag == "--period") {
            options.period = std::max(4.0, std::atof(value.c_str()));
        } else if (flag == "--seed") {
            options.seed = std::atoi(value.c_str());
        } else {
            std::fprintf(stderr, "unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    std::vector<int> levels;
    {
        engine::Engine engine;
        engine.log.SetEchoErrors(false);
        content::RegisterGame(engine);
        content::AddLongLivedHolders();
        for (int track : options.tracks) {
            levels.push_back(balance::FirstLevelOn(track));
        }
    }
    const double length = FIRST_PRESS + options.period * options.presses + 2.0;
    std::printf(
        "track level | presses | at rest | on road +1 s | within %.0f deg +1 s | cost min / median / max s | "
        "over %.0f s | speed at the press km/h min / median | set back m median / max, its s median\n",
        FACING_DEG, COST_LIMIT);
    for (std::size_t n = 0; n < options.tracks.size(); ++n) {
        if (levels[n] < 0) {
            continue;
        }
        ResetRun paceRun(levels[n], options, {});
        paceRun.Run(length);
        std::vector<Press> all;
        std::vector<std::string> worst;
        for (int r = 0; r < options.runs; ++r) {
            std::vector<double> times;
            const double offset = options.period * r / options.runs;
            for (int k = 0; k < options.presses; ++k) {
                times.push_back(FIRST_PRESS + offset + options.period * k);
            }
            ResetRun run(levels[n], options, times);
            run.Run(length);
            for (std::size_t k = 0; k < run.presses.size(); ++k) {
                Press press = run.presses[k];
                const double end = k + 1 < times.size() ? times[k + 1] - COST_BEFORE
                                                        : press.at + options.period - COST_BEFORE;
                press.cost = Lag(run.progress, paceRun.progress, end) -
                             Lag(run.progress, paceRun.progress, press.at - COST_BEFORE);
                const std::size_t frame = std::min(run.progress.size() - 1,
                                                   static_cast<std::size_t>(std::max(press.at, 0.0) / FRAME));
                press.setBackCost = TimeAtProgress(paceRun.progress, run.progress[frame] + press.setBack) -
                                    TimeAtProgress(paceRun.progress, run.progress[frame]);
                all.push_back(press);
            }
        }
        int atRest = 0, onRoad = 0, facing = 0, over = 0;
        std::vector<double> costs;
        std::vector<float> speeds;
        std::vector<double> setBacks, setBackCosts;
        for (const Press& p : all) {
            setBacks.push_back(p.setBack);
            setBackCosts.push_back(p.setBackCost);
            atRest += p.isAtRest ? 1 : 0;
            onRoad += p.isOnRoad ? 1 : 0;
            facing += p.offRoadDeg <= FACING_DEG ? 1 : 0;
            over += p.cost >= COST_LIMIT ? 1 : 0;
            costs.push_back(p.cost);
            speeds.push_back(p.speedKmh);
            if (p.cost >= COST_LIMIT || !p.isOnRoad || p.offRoadDeg > FACING_DEG || !p.isAtRest) {
                char line[160];
                std::snprintf(
                    line, sizeof line, "    at %.1f s, lap share %.2f, %.0f km/h: cost %.1f s, %s, %.0f deg",
                    p.at, p.lapShare, p.speedKmh, p.cost, p.isOnRoad ? "on road" : "OFF ROAD", p.offRoadDeg);
                worst.push_back(line);
            }
        }
        std::sort(costs.begin(), costs.end());
        std::sort(speeds.begin(), speeds.end());
        std::sort(setBacks.begin(), setBacks.end());
        std::sort(setBackCosts.begin(), setBackCosts.end());
        const std::size_t count = all.size();
        std::printf(
            "%5d %5d | %7zu | %7d | %12d | %19d | %4.1f / %6.1f / %5.1f | %6d | %5.0f / %5.0f | %4.0f / "
            "%4.0f, %4.1f\n",
            options.tracks[n], levels[n], count, atRest, onRoad, facing, count ? costs.front() : 0.0,
            count ? costs[count / 2] : 0.0, count ? costs.back() : 0.0, over, count ? speeds.front() : 0.0f,
            count ? speeds[count / 2] : 0.0f, count ? setBacks[count / 2] : 0.0,
            count ? setBacks.back() : 0.0, count ? setBackCosts[count / 2] : 0.0);
        for (const std::string& line : worst) {
            std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

/*
 * Runs one race in a fresh engine and reduces it to a JSON object of results and counters. RunRace
 * writes the job's choices into the settings and the level, starts the race and steps it in fixed
 * 1/60 s frames; after each frame the hook runs first and RaceProbe::Watch second. The probe waits
 * for the race to set up and for the player's release, measures until a finish order appears, then
 * only times the opponents home. Summary can be called at whatever point the loop ended, as the
 * counters live in the probe and not in the scene.
 */
#include "BalanceRace.h"
#include "BalanceLine.h"

#include "app/Autopilot.h"
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ProfileKeys.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace balance {

namespace {

// The fixed step given to the engine. Times summed per frame, such as stillSeconds and
// spunSeconds, add this step, while moments such as releasedAt are read from the game clock.
constexpr double FRAME = 1.0 / 60.0;
constexpr float STILL_SPEED = 1.5f;     // m/s; slower than this a released car stands still
constexpr double STUCK_SECONDS = 3.0;   // a still spell this long counts as stuck
constexpr double START_SECONDS = 10.0;  // stuck spells that begin this soon after the release
constexpr float SPIN_COS = 0.0f;        // heading more than 90° off the road is a spin...
constexpr float SPIN_OVER_COS = 0.707f; // ...which is over once within 45° of it again
constexpr double CLEAR_METRES = 10.0;   // a player this far from both neighbours has a certain place
// Used for opponents only, whose homecoming is also judged by progress.
constexpr double HOME_SLACK = 2.0;      // m short of the race distance that still counts as home
constexpr double PASS_METRES = 1.0;     // m clear of the player that makes a pass
constexpr double FLICKER_SECONDS = 0.5; // a place shown no longer than this before it changes back

// What the tool follows of one car.
struct Follow
{
    // Weak, since the scene can go while the probe lives on; every use fetches the pointer anew
    // and tests it for null.
    engine::Weak<engine::GameObject> object;
    engine::Weak<engine::VehicleController> controller;
    bool isPlayer = false;
    int pathIndex = -1;
    double arcAt = 0.0;    // m along the loop
    double progress = 0.0; // m along the line past the start/finish line, all laps
    // Starts false for every car, so the first TruePlace call reports cars that start in front as
    // passes; WatchPlaces drops that first count.
    bool isAhead = false;  // of the player, as last decided
    double homeAt = -1.0;  // game time it completed the race distance
    // Game time at which the present still spell began; negative while the car moves or is not
    // released.
    double stillSince = -1.0;
    // Keeps a long spell from being counted again on each frame after it reaches STUCK_SECONDS.
    bool isStuckCounted = false;
    int recoveries = 0; // the AI's, as last seen
};

// Follows one race from outside, frame by frame. Its phase is held in two times: releasedAt
// negative means the cars still wait, finishedAt negative means the race is on, and both set means
// the tail in which the opponents are timed home. The engine is held by reference and must outlive
// the probe.
class RaceProbe
{
public:
    RaceProbe(engine::Engine& engine, const RaceJob& job) : engine(engine), job(job) {}

    // After every frame; false once the run has seen all it needs.
    bool Watch();
    nlohmann::json Summary() const;

private:
    bool FindRace();
    void Move(Follow& car);
    void WatchPlayer(Follow& car, double now);
    void WatchStill(Follow& car, double now);
    void WatchPlaces(double now);
    void KeepFinish(const RaceManager& manager);
    // Not const: it updates each car's isAhead, so it must run once per racing frame for the pass
    // count to hold.
    int TruePlace(double& outGapAhead, double& outGapBehind, int& outPasses);
    int HudPlace() const;

    engine::Engine& engine;
    RaceJob job;
    engine::Weak<RaceManager> race;
    engine::Weak<app::Autopilot> bot;
    Line line;
    std::vector<Follow> cars;
    // How many entries of the manager's raceWinners are already handled; only later ones are
    // looked at.
    std::size_t winnersSeen = 0;
    double releasedAt = -1.0;
    double finishedAt = -1.0;
    double raceDistance = 0.0;
    nlohmann::json facts = nlohmann::json::object(); // the race's own, kept as the scene may go
    // The bot.
    int spins = 0;
    bool isSpun = false;
    double spunSeconds = 0.0;
    double stillSeconds = 0.0;
    int stuckSpells = 0;
    double upsideDownSeconds = 0.0;
    int resets = 0;
    // The AI.
    int aiStuckSpells = 0;
    int aiStartStuckSpells = 0;
    // The place.
    int hudPlace = -1;
    int truePlace = -1;
    int hudChanges = 0;
    int hudFlickers = 0;
    int hudEarlyChanges = 0;
    // The place shown before the last change, kept to recognise a change straight back.
    int hudPlaceBefore = -1;
    double hudChangedAt = -1.0;
    int truePasses = 0;
    int trueEarlyPasses = 0;
    int clearFrames = 0;
    int clearWrongFrames = 0;
};

// Called each frame until the manager reports the race set up and the path has at least 8 points;
// then it fixes the line, the race distance and the list of cars once. Later calls return at the
// first test.
bool RaceProbe::FindRace()
{
    if (race && !cars.empty()) {
        return true;
    }
    engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
    RaceManager* manager = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
    engine::GameObject* pathObject = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    const engine::AiPath* path = pathObject ? pathObject->GetComponent<engine::AiPath>() : nullptr;
    if (!manager || !manager->IsRaceSetUp() || !path || path->Count() < 8) {
        return false;
    }
    race = manager;
    if (engine::GameObject* watch = engine::GameObject::Find("RaceWatch")) {
        bot = watch->GetComponent<app::Autopilot>();
    }
    line.Build(*path);
    raceDistance = line.length * manager->totalLaps;
    facts["track"] = manager->trackNumber;
    facts["laps"] = manager->totalLaps;
    facts["opponents"] = manager->totalOpponentCars;
    facts["lapLength"] = line.length;
    for (const Car* car : manager->raceCars) {
        engine::GameObject* object = car->thisCarObject.Get();
        if (!object) {
            continue;
        }
        Follow follow;
        follow.object = object;
        follow.controller = object->GetComponent<engine::VehicleController>();
        follow.isPlayer = car->carType == Car::UserType::PLAYER;
        follow.pathIndex = path->Nearest(object->transform().Position());
        follow.arcAt = line.ArcAt(follow.pathIndex, object->transform().Position());
        // The starting offset from the start/finish line. Move adds the step between two frames to
        // it, so progress runs on over the laps while arcAt is only a place on the loop.
        follow.progress = line.Step(line.lineArc, follow.arcAt);
        cars.push_back(follow);
    }
    return true;
}

// The last path index goes into the search for the nearest point, so this must run for each car on
// every frame, even before the release. A car whose object has gone keeps its last progress.
void RaceProbe::Move(Follow& car)
{
    const engine::GameObject* object = car.object.Get();
    if (!object) {
        return;
    }
    const glm::vec3 position = object->transform().Position();
    car.pathIndex = line.path->Nearest(position, car.pathIndex);
    const double arcAt = line.ArcAt(car.pathIndex, position);
    car.progress += line.Step(car.arcAt, arcAt);
    car.arcAt = arcAt;
    if (const auto* driver = object->GetComponent<engine::AiDriver>()) {
        // Copied each frame so that Summary still has the count once the scene has gone.
        car.recoveries = driver->Recoveries();
    }
}

// A car without control is never still, so the wait before the release adds nothing. Example: a
// car that stops at 20.0 s is counted stuck once at 23.0 s; staying put longer adds only to the
// player's stillSeconds, and reaching 1.5 m/s (5.4 km/h) ends the spell.
void RaceProbe::WatchStill(Follow& car, double now)
{
    const engine::VehicleController* controller = car.controller.Get();
    const bool isStill =
        controller && controller->canControl && std::fabs(controller->SpeedKmh() / 3.6f) < STILL_SPEED;
    if (!isStill) {
        car.stillSince = -1.0;
        car.isStuckCounted = false;
        return;
    }
    if (car.stillSince < 0.0) {
        car.stillSince = now;
    }
    if (car.isPlayer) {
        stillSeconds += FRAME;
    }
    if (!car.isStuckCounted && now - car.stillSince >= STUCK_SECONDS) {
        car.isStuckCounted = true;
        if (car.isPlayer) {
            ++stuckSpells;
        } else {
            ++aiStuckSpells;
            // Judged by when the spell began, not when it was counted: one that begins 9 s after
            // the release is counted at 12 s and is still a start spell.
            aiStartStuckSpells += car.stillSince - releasedAt < START_SECONDS ? 1 : 0;
        }
    }
}

void RaceProbe::WatchPlayer(Follow& car, double now)
{
    const engine::GameObject* object = car.object.Get();
    if (!object) {
        return;
    }
    const engine::Transform& t = object->transform();
    glm::vec3 forward = t.Forward();
    glm::vec3 road = line.path->Direction(car.pathIndex);
    // Both directions are flattened, so that slopes and a pitching car do not count towards the
    // angle.
    forward.y = 0.0f;
    road.y = 0.0f;
    const float along = glm::dot(glm::normalize(forward), glm::normalize(road));
    // Two thresholds keep one slide from counting as several spins. Turned 95° (cosine -0.09) a
    // spin begins, at 60° (0.5) it is still the same spin, and at 40° (0.77) it is over.
    if (!isSpun && along < SPIN_COS) {
        isSpun = true;
        ++spins;
    } else if (isSpun && along > SPIN_OVER_COS) {
        isSpun = false;
    }
    spunSeconds += isSpun ? FRAME : 0.0;
    upsideDownSeconds += t.Up().y < 0.0f ? FRAME : 0.0;
    (void)now;
}

// The player's place by how far each car has really gone. A car counts as passed once it is
// PASS_METRES clear, so two cars side by side do not flicker.
int RaceProbe::TruePlace(double& outGapAhead, double& outGapBehind, int& outPasses)
{
    const Follow* player = nullptr;
    for (const Follow& car : cars) {
        player = car.isPlayer ? &car : player;
    }
    // Stands for no car on that side, so a leader counts as clear ahead and the last car as clear
    // behind.
    outGapAhead = outGapBehind = 1e9;
    outPasses = 0;
    if (!player) {
        return 0;
    }
    int place = 1;
    for (Follow& car : cars) {
        if (&car == player) {
            continue;
        }
        const double lead = car.progress - player->progress;
        // The limit depends on the last decision. A car behind needs a lead over 1 m to count as
        // ahead and then stays ahead until it is 1 m back: leads of 1.2, 0.4 and -1.1 make two
        // passes, at the first and the last.
        const bool isAhead = car.isAhead ? lead > -PASS_METRES : lead > PASS_METRES;
        outPasses += isAhead != car.isAhead ? 1 : 0;
        car.isAhead = isAhead;
        place += isAhead ? 1 : 0;
        // The gaps take the raw lead and not isAhead, so a car 0.4 m in front narrows the gap
        // ahead even while it is not yet counted as passed.
        if (lead > 0.0) {
            outGapAhead = std::min(outGapAhead, lead);
        } else {
            outGapBehind = std::min(outGapBehind, -lead);
        }
    }
    return place;
}

// Reads the place from the text on screen, so it measures what the player sees. Only leading
// digits count; no HUD or an empty text gives -1.
int RaceProbe::HudPlace() const
{
    const auto* hud = dynamic_cast<const RaceUI*>(race->raceUI.Get());
    const engine::Text* text = hud ? hud->textPosition.Get() : nullptr;
    return text && !text->text.empty() ? std::atoi(text->text.c_str()) : -1;
}

void RaceProbe::WatchPlaces(double now)
{
    double ahead = 0.0;
    double behind = 0.0;
    int passes = 0;
    const int place = TruePlace(ahead, behind, passes);
    const int shown = HudPlace();
    // On the first call truePlace is still -1 and TruePlace has only just set the isAhead flags to
    // the grid order, so its passes are not real ones.
    truePasses += truePlace >= 0 ? passes : 0;
    trueEarlyPasses += truePlace >= 0 && now - releasedAt < START_SECONDS ? passes : 0;
    if (hudPlace >= 0 && shown != hudPlace) {
        ++hudChanges;
        // A change back to the place shown before the last change, within half a second.
        hudFlickers += shown == hudPlaceBefore && now - hudChangedAt < FLICKER_SECONDS ? 1 : 0;
        hudEarlyChanges += now - releasedAt < START_SECONDS ? 1 : 0;
        // Overwritten only after the flicker test has used the old values. Example: 3 turns to 2
        // at 12.0 s and back to 3 at 12.3 s; at the second change the place before is 3 and 0.3 s
        // is under the limit, so it is a flicker.
        hudPlaceBefore = hudPlace;
        hudChangedAt = now;
    }
    truePlace = place;
    hudPlace = shown;
    if (ahead > CLEAR_METRES && behind > CLEAR_METRES) {
        ++clearFrames;
        clearWrongFrames += shown != place ? 1 : 0;
    }
}

// The order matters: cars are moved first, since every later step reads their progress, and
// nothing is counted before the release. While racing, the run ends after maxSeconds; after the
// finish it ends once every car is home or tailSeconds have passed.
bool RaceProbe::Watch()
{
    if (!cars.empty() && !race) {
        return false; // the race scene has gone (a tap that landed on the end panel as it opened)
    }
    if (!FindRace()) {
        return true;
    }
    const double now = engine.time.GameTime();
    RaceManager& manager = *race;
    for (Follow& car : cars) {
        Move(car);
    }
    // Keeps the last count seen if the bot goes with its scene.
    resets = bot ? bot->Resets() : resets;
    // The release is the first frame on which the player's car has control.
    if (releasedAt < 0.0) {
        const Follow* player = nullptr;
        for (const Follow& car : cars) {
            player = car.isPlayer ? &car : player;
        }
        const auto* controller = player ? player->controller.Get() : nullptr;
        if (!controller || !controller->canControl) {
            return true;
        }
        releasedAt = now;
    }
    // Taken before finishedAt can be set below, so the frame of the finish is still measured as
    // part of the race.
    const bool isRacing = finishedAt < 0.0;
    for (; winnersSeen < manager.raceWinners.size(); ++winnersSeen) {
        const engine::GameObject* object = manager.raceWinners[winnersSeen]->thisCarObject.Get();
        for (Follow& car : cars) {
            // The first time stands: a car already home by its distance is not timed again when it
            // enters the list.
            if (car.object.Get() == object && car.homeAt < 0.0) {
                car.homeAt = now;
            }
        }
    }
    // KeepFinish runs once, on the first frame with a finish order, and copies what Summary needs
    // while the scene still exists.
    if (isRacing && !manager.FinishOrder().empty()) {
        finishedAt = now;
        KeepFinish(manager);
    }
    bool isEveryoneHome = true;
    for (Follow& car : cars) {
        // An opponent may also come home by its distance alone. The player is left out, so their
        // homecoming comes only from raceWinners.
        if (car.homeAt < 0.0 && !car.isPlayer && car.progress >= raceDistance - HOME_SLACK) {
            car.homeAt = now;
        }
        isEveryoneHome = isEveryoneHome && car.homeAt >= 0.0;
        if (isRacing) {
            WatchStill(car, now);
            if (car.isPlayer) {
                WatchPlayer(car, now);
            }
        }
    }
    if (isRacing) {
        WatchPlaces(now);
        return now - releasedAt < job.maxSeconds;
    }
    return !isEveryoneHome && now - finishedAt < job.tailSeconds;
}

// The place is the player's index in the finish order plus one, so the third entry gives 3; it
// stays 0 if the player is not in the order.
void RaceProbe::KeepFinish(const RaceManager& manager)
{
    int place = 0;
    for (std::size_t i = 0; i < manager.FinishOrder().size(); ++i) {
        place = manager.FinishOrder()[i].isPlayer ? static_cast<int>(i) + 1 : place;
    }
    facts["place"] = place;
    nlohmann::json laps = nlohmann::json::array();
    const engine::GameObject* object = manager.playerCarObject.Get();
    if (const auto* tracker = object ? object->GetComponent<RaceCarScript>() : nullptr) {
        for (double t : tracker->LapTimes()) {
            laps.push_back(t);
        }
    }
    facts["playerLapTimes"] = laps;
}

nlohmann::json RaceProbe::Summary() const
{
    nlohmann::json out = {{"car", job.car},       {"level", job.level},       {"seed", job.seed},
                          {"alone", job.isAlone}, {"botSkill", job.botSkill}, {"challenge", job.challenge}};
    if (cars.empty()) {
        out["result"] = "none";
        out["error"] = "the race did not set up";
        return out;
    }
    out.update(facts);
    const int place = facts.value("place", 0);
    out["place"] = place;
    out["result"] = place == 0 ? "none" : (place == 1 ? "won" : "lost");
    // A race cut short is timed up to the present moment instead of the finish.
    const double end = finishedAt >= 0.0 ? finishedAt : engine.time.GameTime();
    out["raceSeconds"] = releasedAt >= 0.0 ? end - releasedAt : 0.0;
    // Opponents not home within the tail leave the margin at its top value, tailSeconds. Example:
    // with the player in at 98 s, opponents at 103 and 110 s give 5, while one at 95 s gives -3.
    // Without a finish or without opponents the margin is written as 0.
    double margin = job.tailSeconds;
    for (const Follow& car : cars) {
        if (!car.isPlayer && car.homeAt >= 0.0 && finishedAt >= 0.0) {
            margin = std::min(margin, car.homeAt - finishedAt);
        }
    }
    out["margin"] = finishedAt >= 0.0 && !cars.empty() && cars.size() > 1 ? margin : 0.0;
    out["spins"] = spins;
    out["spunSeconds"] = spunSeconds;
    out["stillSeconds"] = stillSeconds;
    out["stuckSpells"] = stuckSpells;
    out["upsideDownSeconds"] = upsideDownSeconds;
    out["resets"] = resets;
    out["aiStuckSpells"] = aiStuckSpells;
    out["aiStartStuckSpells"] = aiStartStuckSpells;
    int recoveries = 0;
    for (const Follow& car : cars) {
        recoveries += car.recoveries;
    }
    out["aiRecoveries"] = recoveries;
    out["hudChanges"] = hudChanges;
    out["hudFlickers"] = hudFlickers;
    out["hudEarlyChanges"] = hudEarlyChanges;
    out["truePasses"] = truePasses;
    out["trueEarlyPasses"] = trueEarlyPasses;
    out["clearFrames"] = clearFrames;
    out["clearWrongFrames"] = clearWrongFrames;
    return out;
}

// Before the release: the computer's driver of a difficulty takes the player's car over, with the settings
// an opponent's car gets, and the player's controls no longer touch it.
bool HandToAi(int difficulty, float pace)
{
    engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
    RaceManager* manager = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
    if (!manager || !manager->IsRaceSetUp() || !manager->myCar) {
        return false;
    }
    engine::GameObject* object = manager->playerCarObject.Get();
    engine::VehicleController* controller = manager->myCarController.Get();
    if (!object || !controller) {
        return false;
    }
    // The AI type is set on a clone, so the manager's own car object keeps its type.
    std::unique_ptr<Car> opponent = GameData::CloneCarObject(*manager->myCar);
    opponent->carType = Car::UserType::AI;
    manager->ApplyCarValues(*controller, *opponent);
    object->AddComponent<engine::AiDriver>().skill = RaceManager::OpponentSkill(difficulty);
    // Cuts the manager off from the car. A second call would now fail on the missing controller,
    // so the caller must stop calling after the first true.
    manager->myCarController = nullptr;
    engine::GameObject* pathObject = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    if (auto* path = pathObject ? pathObject->GetComponent<engine::AiPath>() : nullptr; path && pace > 0.0f) {
        path->pace = pace;
    }
    return true;
}

} // namespace

// Each call builds its own engine, so settings, level changes and random state start anew for
// every race.
nlohmann::json RunRace(const RaceJob& job)
{
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    engine.random.Seed(job.seed);
    engine.scenes.isBackgroundLoadAwaited = true;
    engine.settings->SetInt(ProfileKeys::CAR, job.car);
    // The owned cars are a list with a comma after each number: car 3 is stored as "3,".
    engine.settings->SetString(ProfileKeys::CARS_OWNED, std::to_string(job.car) + ",");
    content::RegisterGame(engine);
    // A difficulty given for a race with opponents is ignored, and the bot drives.
    const bool isAiDriven = job.isAlone && job.aiDifficulty >= 0;
    if (!job.challenge.empty()) {
        engine.settings->SetString(PlayerSettingKeys::CHALLENGE, job.challenge);
    }
    app::RaceSceneHook hook(engine, !isAiDriven, job.botSkill);
    content::AddLongLivedHolders();
    if (GameData::instance && job.level >= 0 &&
        job.level < static_cast<int>(GameData::instance->levels.size())) {
        // Changed before StartRace, so that the race is built from the new values. For opponents
        // and difficulty 0 is a real value and only a negative one keeps the level's own; for laps
        // 0 keeps it.
        Level& level = *GameData::instance->levels[job.level];
        level.opponentCars = job.isAlone ? 0 : (job.opponents >= 0 ? job.opponents : level.opponentCars);
        level.difficulty = job.difficulty >= 0 ? job.difficulty : level.difficulty;
        level.totalLaps = job.laps > 0 ? job.laps : level.totalLaps;
    }
    RaceProbe probe(engine, job);
    if (app::StartRace(engine, job.level) != app::RaceStart::STARTED) {
        return {{"car", job.car},
                {"level", job.level},
                {"seed", job.seed},
                {"result", "none"},
                {"error", "no such level"}};
    }
    hook.AfterFrame(engine);
    // True from the start for the bot; otherwise HandToAi is tried after each frame until the race
    // is set up and it succeeds.
    bool isHandedOver = !isAiDriven;
    // Frames, not game time, bound the run: a race left paused would never use its game time up.
    const double frameLimit = (job.maxSeconds + job.tailSeconds + 30.0) / FRAME;
    while (static_cast<double>(engine.time.frameCount) < frameLimit) {
        engine.Frame(FRAME);
        hook.AfterFrame(engine);
        isHandedOver = isHandedOver || HandToAi(job.aiDifficulty, job.aiPace);
        if (hook.HasRaceFailed() || !probe.Watch()) {
            break;
        }
    }
    nlohmann::json out = probe.Summary();
    if (isAiDriven) {
        out["ai"] = job.aiDifficulty;
        out["aiPace"] = job.aiPace;
    }
    out["frames"] = engine.time.frameCount;
    out["timeScale"] = engine.time.timeScale;
    if (hook.HasRaceFailed()) {
        // Replaces an error Summary may have written, as the hook's is the more exact cause.
        out["error"] = hook.RaceError();
    }
    return out;
}

} // namespace balance

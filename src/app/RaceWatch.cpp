/*
 * Follows the player's car through one race scene and turns the race into JSON fields for the
 * report. The watch notes the coins at the start, checks once whether the race was set up, and
 * then adds up distance, turning and gear changes frame by frame. Summing up joins these figures
 * with the race manager's current state and writes them into the shared summary, which outlives
 * the watch. It assigns values and accumulates nothing, so it can run several times in one race. A
 * separate function completes the summary with defaults or an error when the report is made.
 */
#include "app/RaceWatch.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GAME.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/UI_LosePanel.h"
#include "game/race_ui/UI_WinPanel.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Signed angle from the heading a to the heading b about the vertical, right positive; none while
// either points straight up or down.
float HeadingChange(const glm::vec3& a, const glm::vec3& b)
{
    // Only the ground-plane part counts, so y is dropped and the vectors' second component is the
    // world's z.
    const glm::vec2 fa(a.x, a.z);
    const glm::vec2 fb(b.x, b.z);
    if (glm::dot(fa, fa) < 1e-6f || glm::dot(fb, fb) < 1e-6f) {
        return 0.0f;
    }
    // Cross and dot product give the signed angle without normalising. From +z (0, 1) to +x (1, 0)
    // they are 1 and 0, so the result is +90 degrees. It stays within half a turn, so passing
    // through north causes no jump.
    return std::atan2(fa.y * fb.x - fa.x * fb.y, glm::dot(fa, fb));
}

// Whether the end panel's payout (and a win's unlock) was kept by the store; none before a panel opened.
std::optional<bool> PayoutKept(const RaceUI* hud)
{
    const engine::GameObject* won = hud ? hud->wonPanel.Get() : nullptr;
    const engine::GameObject* lost = hud ? hud->lostPanel.Get() : nullptr;
    const auto* wonPanel = won ? won->GetComponent<UI_WinPanel>() : nullptr;
    const auto* lostPanel = lost ? lost->GetComponent<UI_LosePanel>() : nullptr;
    // This asks whether the win panel has an answer, not whether the answer is yes: a payout that
    // was not kept is returned too. Otherwise the lose panel decides.
    if (wonPanel && wonPanel->isPayoutKept) {
        return wonPanel->isPayoutKept;
    }
    return lostPanel ? lostPanel->isPayoutKept : std::nullopt;
}

constexpr double GEAR_HUNT_SECONDS = 0.5; // a shift down and up again within this is heard as hunting

double Rounded(double value, double step)
{
    // Rounded(12.347, 0.01) goes through 1234.7 and 1235 to 12.35. The step must not be zero.
    return std::round(value / step) * step;
}

// Where the player's car stands as the run ends: position (m), compass heading (degrees clockwise
// from +z seen from above, 0 to 360) and forward speed (km/h, negative backing up).
void AddPlayerPose(const RaceManager& race, nlohmann::json& fields)
{
    const engine::GameObject* car = race.playerCarObject.Get();
    if (!car) {
        return;
    }
    const glm::vec3 p = car->transform().Position();
    const glm::vec3 f = car->transform().Forward();
    fields["playerPosition"] = {Rounded(p.x, 0.01), Rounded(p.y, 0.01), Rounded(p.z, 0.01)};
    // With x before z the angle counts from +z towards +x. A car facing -x gets -90, which the
    // next line turns into 270.
    double heading = glm::degrees(std::atan2(double(f.x), double(f.z)));
    heading = heading < 0.0 ? heading + 360.0 : heading;
    fields["playerHeadingDeg"] = Rounded(heading, 0.01);
    const engine::VehicleController* controller = race.myCarController.Get();
    fields["playerSpeedKmh"] = Rounded(controller ? controller->SpeedKmh() : 0.0, 0.01);
}

int Coins()
{
    return GAME::instance ? GAME::instance->user.coins : 0;
}

nlohmann::json CarsOf(const RaceManager& manager)
{
    nlohmann::json cars = nlohmann::json::array();
    auto add = [&cars](int id, bool isPlayer, int laps, bool finished) {
        cars.push_back({{"id", id}, {"player", isPlayer}, {"laps", laps}, {"finished", finished}});
    };
    // Once there is a finish order it is the whole answer, in finishing order. Until then the list
    // is put together from the cars already home and those still driving.
    if (!manager.FinishOrder().empty()) {
        for (const RaceManager::FinishEntry& entry : manager.FinishOrder()) {
            add(entry.id, entry.isPlayer, entry.laps, entry.finished);
        }
        return cars;
    }
    for (const Car* car : manager.raceWinners) {
        add(car->id, car->carType == Car::UserType::PLAYER, car->currentLap, true);
    }
    for (const Car* car : manager.raceCars) {
        // The winners were listed above, so they are skipped here: with winners {A} and cars {A,
        // B, C} the result is A, B, C, with only A finished.
        if (std::find(manager.raceWinners.begin(), manager.raceWinners.end(), car) ==
            manager.raceWinners.end()) {
            add(car->id, car->carType == Car::UserType::PLAYER, car->currentLap, false);
        }
    }
    return cars;
}

nlohmann::json LapTimesOf(const RaceManager& manager)
{
    nlohmann::json times = nlohmann::json::array();
    engine::GameObject* car = manager.playerCarObject.Get();
    if (const RaceCarScript* tracker = car ? car->GetComponent<RaceCarScript>() : nullptr) {
        for (double t : tracker->LapTimes()) {
            times.push_back(t);
        }
    }
    return times;
}

} // namespace

void RaceWatch::Awake()
{
    // Taken before the race can pay out, so that the report can set it against the coins at the
    // end.
    coinsBefore = Coins();
}

void RaceWatch::Update()
{
    // Every Start of the scene has run before the first Update: the race is set up by now, or never.
    if (!isStartChecked) {
        isStartChecked = true;
        const RaceManager* race = Manager();
        hasFailedToStart = !race || !race->IsRaceSetUp();
    }
    DriveOdometer();
    WatchGears();
}

void RaceWatch::WatchGears()
{
    const RaceManager* race = Manager();
    const engine::VehicleController* controller = race ? race->myCarController.Get() : nullptr;
    const int gear = controller ? controller->CurrentGear() : 0;
    // Both gears must be forward ones, so going 3, 0, 2 counts as no shift at all.
    if (gear >= 1 && lastGear >= 1 && gear != lastGear) {
        const double now = engine::Time::GameTime();
        if (gear < lastGear) {
            // Down at 10.0 s and up at 10.3 s is one hunt; up at 10.6 s is none. The time is not
            // cleared by a hunt, so two shifts up within the window count twice.
            lastDownShiftAt = now;
        } else if (now - lastDownShiftAt < GEAR_HUNT_SECONDS) {
            ++gearHunts;
        }
    }
    lastGear = gear;
}

// Movement and turning from frame to frame; the jump of a reset is neither driving nor turning.
void RaceWatch::DriveOdometer()
{
    constexpr float MAX_STEP = 10.0f; // m in one frame, far above any car's speed
    const RaceManager* race = Manager();
    const engine::GameObject* car = race ? race->playerCarObject.Get() : nullptr;
    if (!car) {
        return;
    }
    const glm::vec3 position = car->transform().Position();
    const glm::vec3 forward = car->transform().Forward();
    // The first frame with a car has nothing to compare with and only records the pose.
    if (lastPosition) {
        const float step = glm::distance(position, *lastPosition);
        // A step of 0.8 m is added with its turn, while a jump of 35 m adds neither. The new pose
        // is recorded either way, so the next frame measures from where the car was put.
        if (step < MAX_STEP) {
            odometer += step;
            // The sum is signed: 90 degrees right and then 90 left come to 0, and a clockwise
            // circle to 360.
            turnRad += HeadingChange(lastForward, forward);
        }
    }
    lastPosition = position;
    lastForward = forward;
}

void RaceWatch::OnDestroy()
{
    // Last chance to read the race; the summary is shared and stays after this component is gone.
    Summarize();
}

RaceManager* RaceWatch::Manager() const
{
    // While nothing is found, each call searches again, so a manager that appears later is still
    // picked up. Callers must expect null.
    if (!manager) {
        engine::GameObject* object = engine::GameObject::Find(RaceObjects::MANAGER);
        manager = object ? object->GetComponent<RaceManager>() : nullptr;
    }
    return manager.Get();
}

bool RaceWatch::IsFinished() const
{
    const RaceManager* race = Manager();
    return race && !race->FinishOrder().empty();
}

void RaceWatch::Summarize() const
{
    const RaceManager* race = Manager();
    // Leaving early keeps whatever an earlier race wrote to the summary.
    if (!summary || !race || !race->IsRaceSetUp()) {
        return;
    }
    nlohmann::json& fields = summary->fields;
    summary->hasRace = true;
    fields["level"] = race->levelID;
    fields["track"] = race->trackNumber;
    fields["laps"] = race->totalLaps;
    // Places count from 1, and 0 means the player is not in the finish order. At index 2 the
    // player is third, and any place after the first is reported as "lost".
    int place = 0;
    const auto& order = race->FinishOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].isPlayer) {
            place = static_cast<int>(i) + 1;
        }
    }
    fields["result"] = place == 0 ? "none" : (place == 1 ? "won" : "lost");
    fields["place"] = place;
    fields["cars"] = CarsOf(*race);
    fields["playerLapTimes"] = LapTimesOf(*race);
    const auto* hud = dynamic_cast<const RaceUI*>(race->raceUI.Get());
    fields["timeText"] = hud && hud->textTimer ? hud->textTimer->text : "";
    fields["coinsBefore"] = coinsBefore;
    fields["coinsAfter"] = Coins();
    if (const std::optional<bool> kept = PayoutKept(hud)) {
        fields["payoutKept"] = *kept;
    }
    // Kept to one decimal: 1234.56 becomes 1234.6.
    fields["playerDistance"] = std::round(double(odometer) * 10.0) / 10.0;
    fields["playerTurnDeg"] = std::round(double(glm::degrees(turnRad)));
    fields["playerGearHunts"] = gearHunts;
    AddPlayerPose(*race, fields);
}

nlohmann::json RaceFields(const RaceSummary& summary)
{
    nlohmann::json fields = summary.fields;
    // No race was set up, so the fields get the same basic shape with empty values, and both coin
    // figures show the current amount.
    if (!summary.hasRace) {
        fields = {{"result", "none"},
                  {"place", 0},
                  {"cars", nlohmann::json::array()},
                  {"playerLapTimes", nlohmann::json::array()},
                  {"coinsBefore", Coins()},
                  {"coinsAfter", Coins()}};
    }
    // Added in either case, so a failed start can appear beside the results of an earlier race.
    if (!summary.error.empty()) {
        fields["error"] = summary.error;
    }
    return fields;
}

} // namespace app

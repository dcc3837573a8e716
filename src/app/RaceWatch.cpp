#include "app/RaceWatch.h"

#include "engine/ui/Graphics.h"
#include "game/data/GAME.h"
#include "game/race/RaceCarScript.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"

#include <algorithm>

namespace app {

namespace {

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
}

void RaceWatch::OnDestroy()
{
    Summarize();
}

RaceManager* RaceWatch::Manager() const
{
    if (!manager) {
        engine::GameObject* object = engine::GameObject::Find("RaceManager");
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
    if (!summary || !race || !race->IsRaceSetUp()) {
        return;
    }
    nlohmann::json& fields = summary->fields;
    summary->hasRace = true;
    fields["level"] = race->levelID;
    fields["track"] = race->trackNumber;
    fields["laps"] = race->totalLaps;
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
    const RaceUI* hud = race->raceUI.Get();
    fields["timeText"] = hud && hud->textTimer ? hud->textTimer->text : "";
    fields["coinsBefore"] = coinsBefore;
    fields["coinsAfter"] = Coins();
}

nlohmann::json RaceFields(const RaceSummary& summary)
{
    nlohmann::json fields = summary.fields;
    if (!summary.hasRace) {
        fields = {{"result", "none"},
                  {"place", 0},
                  {"cars", nlohmann::json::array()},
                  {"playerLapTimes", nlohmann::json::array()},
                  {"coinsBefore", Coins()},
                  {"coinsAfter", Coins()}};
    }
    if (!summary.error.empty()) {
        fields["error"] = summary.error;
    }
    return fields;
}

} // namespace app

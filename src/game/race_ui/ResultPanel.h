#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

class Level;
class RaceManager;
class RaceUI;

namespace engine {
class Image;
class Text;
} // namespace engine

// What the won and lost panels share. Each time a panel opens it finds the HUD on "RaceUI", shows the
// race's level title, reward, place and time and the track picture, then settles the result (pays,
// unlocks); the leaderboard button is hidden as it opens.
class ResultPanel : public engine::Component
{
public:
    engine::Weak<RaceUI> raceUI; // refilled each time the panel opens
    engine::Weak<engine::Image> imageTrack;
    engine::Weak<engine::Text> textLevelTitle;
    engine::Weak<engine::Text> textReward;
    engine::Weak<engine::Text> textPosition;
    engine::Weak<engine::Text> textTime;
    engine::Weak<engine::GameObject> buttonLeaderboard; // hidden whenever the panel opens
    // Whether the store kept what the panel paid and unlocked when it last opened (none before it
    // opened); false when that commit failed and the profile reads what the store held before. A bot
    // reads it from the report.
    std::optional<bool> isPayoutKept;
    engine::Weak<engine::Text> textRecords;     // this race, the level's best race and best lap
    engine::Weak<engine::GameObject> newRecord; // shown when the race set a record

    void OnEnable() override;

    void UpdateDetails();
    void Home();
    // Runs the race that just ended again, watched (ReplayWatch), from the same grid.
    void WatchReplay();
    void ShowLeaderboard();

    // The HUD on the object "RaceUI", or nullptr with an error line.
    static RaceUI* FindRaceUI();
    // The catalogue's level at the race's level index, or nullptr with an error line.
    static const Level* RaceLevel(const RaceUI& raceUI);
    // Adds coins to the profile (held at the top of the range) and stores them; false when they could
    // not be stored.
    static bool Pay(int coins);

protected:
    virtual std::string RewardText(const Level& level) const = 0;
    virtual std::string PositionText(const RaceManager& manager) const = 0;
    // Pays and unlocks what the result earns; runs once each time the panel opens. False when the store
    // did not keep it.
    virtual bool Settle(const Level& level, const RaceManager& manager) = 0;

    // Offers the race's lap times to the level's records and shows them.
    void ShowRecords(const RaceManager& manager);

    // The race controller to leave through: the HUD's, else the scene's.
    RaceManager* Manager() const;
    static void ShareLink();
};

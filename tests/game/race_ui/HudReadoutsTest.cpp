/*
 * Runs a real race through the shared fixture and compares what the race panel displays with what
 * the race, the car's controller and the track's path hold at that moment. The tests find their
 * widgets by path below RaceUI, move the car or queue keys, step frames so that the HUD can react,
 * and then read texts, marks, alpha or pressed state. Time matters here: the cars are held for
 * about four seconds of countdown, so the checks on a driven car first run past that point.
 */
#include "game/race/RaceFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "game/race/RoadSpot.h"
#include "game/race_ui/DrivingPads.h"
#include "game/race_ui/Speedometer.h"
#include "game/race_ui/TrackMap.h"
#include "game/race_ui/WrongWay.h"

namespace racetest {
namespace {

// The HUD's readouts on a real race of level 0 (three cars, two laps).
class HudReadouts : public RaceFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to stand before a level can be stored, and the level is stored
        // before the race starts so that the race is built from it.
        RaceFixture::SetUp();
        StoreLevel(0);
        StartRace();
    }
    std::string TextAt(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::Find("RaceUI/IngamePanel/" + path);
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    }
    engine::GameObject& car() { return *Race().playerCarObject; }
    engine::Button& Pad(const char* name)
    {
        return *engine::GameObject::Find(std::string("RaceUI/IngamePanel/") + name)
                    ->GetComponent<engine::Button>();
    }
    DrivingPads& Pads()
    {
        return *engine::GameObject::Find("RaceUI/IngamePanel")->GetComponent<DrivingPads>();
    }
    // Faces the car along the road (or back along it) where it stands.
    void Face(bool isBackwards)
    {
        // The direction is that of the road at the car's present position, so the helper works
        // wherever on the track the car happens to be.
        const RoadSpot spot = RoadSpot::Of(*RoadSpot::FindPath(), car().transform().Position());
        const glm::vec3 way = isBackwards ? -spot.direction : spot.direction;
        // quatLookAt turns the -Z axis towards its argument. The cars drive along +Z, so the
        // negated way is passed to make their nose point along it. The position stays as it was;
        // only the heading changes.
        car().GetComponent<engine::Rigidbody>()->Teleport(car().transform().Position(),
                                                          glm::quatLookAt(-way, glm::vec3(0, 1, 0)));
    }
};

// Before the first refresh of the texts, from the first frame on.
TEST_F(HudReadouts, TheFirstFrameShowsTheRacesOwnCarAndLapCounts)
{
    EXPECT_EQ(TextAt("Text_Position"), "1/3") << "place 1 of three cars on the grid";
    EXPECT_EQ(TextAt("Text_Lap"), "1/2");
    EXPECT_EQ(TextAt("Text_Timer"), "00:00");
    EXPECT_EQ(TextAt("Text_LapTime"), "本圈 0:00.00");
    EXPECT_EQ(TextAt("Text_BestLap"), "最快圈 --:--.--") << "no record yet on this level";
    EXPECT_EQ(TextAt("Text_GhostGap"), "") << "no ghost races";
}

TEST_F(HudReadouts, TheSpeedometerShowsTheCarsSpeedAndGear)
{
    EXPECT_EQ(TextAt("Speedometer/Text_Speed"), "0");
    EXPECT_EQ(TextAt("Speedometer/Text_Gear"), "N");
    // 4.2 seconds take the race past the countdown, so the car is no longer held when it is given
    // its speed.
    RunSeconds(4.2);
    car().GetComponent<engine::Rigidbody>()->SetVelocity(car().transform().Forward() * 15.0f);
    engine.Frame(FRAME);
    const engine::VehicleController& controller = *Race().myCarController;
    // 15 m/s is 54 km/h, so even after a frame of physics the car is well above 20. The guard
    // keeps the comparison below from passing on a car that stands still.
    ASSERT_GT(controller.SpeedKmh(), 20.0f);
    // The expected text comes from the same formatter, so this line proves only that the readout
    // follows the controller. The rounding and the sign are checked with fixed numbers below.
    EXPECT_EQ(TextAt("Speedometer/Text_Speed"), Speedometer::SpeedText(controller.SpeedKmh()));
    EXPECT_EQ(TextAt("Speedometer/Text_Gear"), std::to_string(controller.CurrentGear()));
    EXPECT_EQ(Speedometer::SpeedText(-12.6f), "13") << "backing up shows the speed too";
    EXPECT_EQ(Speedometer::GearText(-1), "R");
}

TEST_F(HudReadouts, TheMapMarksEveryCarWhereItIsThePlayersOnTop)
{
    TrackMap& map = *engine::GameObject::Find("RaceUI/IngamePanel/TrackMap")->GetComponent<TrackMap>();
    ASSERT_EQ(map.MarkCount(), 3);
    // This is the same fit the map is expected to use: same path points, side and margin. The
    // exact comparison of the player's mark depends on all three matching.
    const MapFrame frame = MapFrame::Fit(RoadSpot::FindPath()->points, map.side, map.margin);
    car().GetComponent<engine::Rigidbody>()->Teleport({100.0f, 0.5f, 50.0f}, glm::quat(1, 0, 0, 0));
    // The marks follow the cars when a frame runs, so the teleport shows only after this step.
    engine.Frame(FRAME);
    EXPECT_EQ(map.MarkAt(0), frame.ToMap(car().transform().Position())) << "it follows the car";
    for (int n = 0; n < map.MarkCount(); ++n) {
        const glm::vec2 at = map.MarkAt(n);
        EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x <= map.side && at.y <= map.side) << n;
    }
    const engine::Transform& marks =
        engine::GameObject::Find("RaceUI/IngamePanel/TrackMap/Marks")->transform();
    // Later children are drawn over earlier ones, so the last child is the mark that no opponent
    // can cover.
    EXPECT_EQ(marks.GetChild(marks.ChildCount() - 1).gameObject().name, "Mark_Player") << "drawn last";
}

TEST_F(HudReadouts, WrongWayShowsOnlyWhileTheRunningCarFacesBackAlongTheRoad)
{
    WrongWay& watch = *engine::GameObject::Find("RaceUI")->GetComponent<WrongWay>();
    Face(true);
    // Two seconds is only half of the countdown: the car faces backwards long enough for the
    // warning, but the race does not run yet.
    RunSeconds(2.0);
    EXPECT_FALSE(watch.IsShown()) << "not in the countdown";
    RunSeconds(2.3); // released
    Face(true);
    // The two waits bracket the delay: after 0.4 s of facing back the warning is still off, after
    // 1.0 s in total it must be on.
    RunSeconds(0.4);
    EXPECT_FALSE(watch.IsShown()) << "not at the first glance";
    RunSeconds(0.6);
    EXPECT_TRUE(watch.IsShown());
    EXPECT_NE(engine::GameObject::Find("RaceUI/IngamePanel/WrongWay/Text_WrongWay"), nullptr);
    Face(false);
    // Hiding has no such delay; one frame of facing along the road is enough.
    engine.Frame(FRAME);
    EXPECT_FALSE(watch.IsShown());
    EXPECT_EQ(engine::GameObject::Find("RaceUI/IngamePanel/WrongWay"), nullptr);
}

// Each pad is drawn pressed while its control acts, from a key as from a finger; the pads fade out
// while the keys drive and come back at the next touch, unless the setting says always or never.
TEST_F(HudReadouts, PadsShowWhatTheKeysDoAndFadeWhileKeysDrive)
{
    engine.input.QueueKeyDown(engine::Key::LEFT);
    engine.input.QueueKeyDown(engine::Key::UP);
    engine.Frame(FRAME);
    EXPECT_TRUE(engine.ui.IsDrawnPressed(Pad("Button_Left")));
    EXPECT_FALSE(engine.ui.IsDrawnPressed(Pad("Button_Right")));
    EXPECT_TRUE(engine.ui.IsDrawnPressed(Pad("Button_Throttle")));
    EXPECT_FALSE(engine.ui.IsDrawnPressed(Pad("Button_Brake")));
    // The extra 0.05 s carries the fade past its end, so the alpha can be compared with exactly 0
    // or 1.
    RunSeconds(DrivingPads::FADE_SECONDS + 0.05);
    EXPECT_EQ(Pads().Alpha(), 0.0f) << "faded out while the keys drive";
    // The pad's own group must carry the faded value too, since that is what makes the button
    // itself invisible.
    EXPECT_EQ(Pad("Button_Left").gameObject().GetComponent<engine::UiGroup>()->alpha, 0.0f);
    engine.input.QueueKeyUp(engine::Key::LEFT);
    engine.input.QueueKeyUp(engine::Key::UP);
    engine.Frame(FRAME);
    EXPECT_FALSE(engine.ui.IsDrawnPressed(Pad("Button_Left")));

    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Right")); // a faded pad still takes it
    RunSeconds(DrivingPads::FADE_SECONDS + 0.05);
    EXPECT_EQ(Pads().Alpha(), 1.0f) << "back at the first touch";

    Pads().shown = PlayerSettings::OnScreenControls::NEVER;
    RunSeconds(DrivingPads::FADE_SECONDS + 0.05);
    EXPECT_EQ(Pads().Alpha(), 0.0f);
    Pads().shown = PlayerSettings::OnScreenControls::ALWAYS;
    // The same held key faded the pads out earlier in this test, so full alpha here can only come
    // from the ALWAYS setting.
    engine.input.QueueKeyDown(engine::Key::UP);
    RunSeconds(DrivingPads::FADE_SECONDS + 0.05);
    EXPECT_EQ(Pads().Alpha(), 1.0f) << "always, keys or not";
}

} // namespace
} // namespace racetest

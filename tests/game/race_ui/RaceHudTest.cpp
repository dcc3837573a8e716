/*
 * Checks the race HUD against the clock: start lights and release, pause, texts, nitro gauge and
 * the driving buttons. The fixture starts a race and RunUntil steps frames up to a time counted
 * from the race start, so most timing checks look just before and just after the moment something
 * should happen. A test may write a value such as the charge or the place directly and then let
 * frames run to see the HUD pick it up. The clock texts are checked without a race, as they depend
 * on the seconds alone.
 */
#include "game/race_ui/RaceUiFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace {

using RaceHud = RaceUiFixture;

int LightsOn(RaceHud& test)
{
    int on = 0;
    for (int n = 0; n < 3; ++n) {
        engine::GameObject* light = test.HudChild("IngamePanel/StartLights/Light_" + std::to_string(n));
        // The test for null comes first, so a light that is not found counts as off. ActiveSelf is
        // the light's own flag: lights still count as on when the panel around them is hidden.
        on += light && light->ActiveSelf(); // lights are never switched off one by one
    }
    return on;
}

bool IsCarReleased(RaceHud& test)
{
    return test.car->GetComponent<engine::VehicleController>()->canControl;
}

TEST_F(RaceHud, CountdownSwitchesOneLightASecondAndReleasesTheCarsOnceAtFour)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    struct Step
    {
        double time;
        int lightsOn;
        bool released;
    };
    // The times lie in pairs around each switch, such as 0.95 and 1.02 around the first second. At
    // 4.02 three lights still count although their panel is hidden by then, because only the
    // parent was switched off.
    const Step steps[] = {{0.95, 0, false}, {1.02, 1, false}, {1.95, 1, false}, {2.02, 2, false},
                          {3.02, 3, false}, {3.95, 3, false}, {4.02, 3, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        RunUntil(step.time);
        EXPECT_EQ(LightsOn(*this), step.lightsOn);
        EXPECT_EQ(IsCarReleased(*this), step.released);
        EXPECT_EQ(IsShown("IngamePanel/StartLights"), !step.released);
    }
    // A second release would switch the control on again.
    car->GetComponent<engine::VehicleController>()->canControl = false;
    RunUntil(10.0);
    EXPECT_FALSE(IsCarReleased(*this));
}

TEST_F(RaceHud, PauseFreezesCountdownClockTextsAndGaugeAndDelaysTheRelease)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    // Halfway between the first light and the second: 0.5 s are left to the next light and 2.5 s
    // to the release. At 60 frames a second these are the 30 and 150 frames expected after the
    // resume.
    RunUntil(1.5);
    ASSERT_EQ(LightsOn(*this), 1);
    hud->ShowPausePanel();
    const int timer = hud->timer;
    const std::string timeText = TextOf("IngamePanel/Text_Timer");
    const float charge = hud->nosValue;
    manager->currentPosition = 2; // would show on the next refresh
    Frames(180);                  // three seconds of frames at time scale 0
    EXPECT_EQ(LightsOn(*this), 1);
    EXPECT_FALSE(IsCarReleased(*this));
    EXPECT_EQ(hud->timer, timer);
    EXPECT_EQ(TextOf("IngamePanel/Text_Timer"), timeText);
    // The place was changed to 2 during the pause, but the text must keep its old value because
    // refreshes wait on game time as well.
    EXPECT_EQ(TextOf("IngamePanel/Text_Position"), "1/4");
    EXPECT_EQ(hud->nosValue, charge);

    hud->HidePausePanel();
    // Frames are counted instead of seconds, so the wait is measured independently of the time
    // scale.
    const int resumedAt = static_cast<int>(engine.time.frameCount);
    for (int frame = 0; LightsOn(*this) < 2; ++frame) {
        // The cap of 600 frames, ten seconds, makes a countdown that never resumes fail here
        // instead of looping forever.
        ASSERT_LT(frame, 600) << "the second light never came on";
        engine.Frame(FRAME);
    }
    EXPECT_NEAR(engine.time.frameCount - resumedAt, 30, 1) << "the wait goes on where it stood";
    for (int frame = 0; !IsCarReleased(*this); ++frame) {
        ASSERT_LT(frame, 600) << "the car was never released";
        engine.Frame(FRAME);
    }
    EXPECT_NEAR(engine.time.frameCount - resumedAt, 150, 1)
        << "the 2.5 s left of the countdown run after the resume";
}

TEST_F(RaceHud, TextsShowPlaceLapAndClockFromTheFirstRefresh)
{
    ASSERT_NO_FATAL_FAILURE(StartRace(0, 0, 3, 3));
    manager->currentPosition = 2;
    RunUntil(0.21);
    EXPECT_EQ(TextOf("IngamePanel/Text_Timer"), "00:01") << "the clock runs one ahead";
    EXPECT_EQ(TextOf("IngamePanel/Text_Position"), "2/4");
    EXPECT_EQ(TextOf("IngamePanel/Text_Lap"), "1/3");
    EXPECT_EQ(hud->timerFormatted, "00:01");
    // At 65.1 s the clock has counted 65 full seconds and shows one more, 66, which is 01:06.
    RunUntil(65.1);
    EXPECT_EQ(TextOf("IngamePanel/Text_Timer"), "01:06");
}

TEST(RaceClockText, ShowsTotalMinutesPastAnHour)
{
    struct Case
    {
        int seconds;
        const char* clock;
        const char* timeString;
        const char* why;
    };
    // Minutes are the seconds divided by 60 without a limit: 3725 gives 62 with 5 left over, so
    // 62:05 and not 1:02:05. The two formats differ only below ten minutes, where FormatClock pads
    // with a zero.
    const Case cases[] = {
        {0, "00:00", "0:00", "start"},
        {65, "01:05", "1:05", "two digits each"},
        {125, "02:05", "2:05", "GetTimeString has no leading zero on the minutes"},
        {3599, "59:59", "59:59", "last second of the first hour"},
        {3600, "60:00", "60:00", "an hour does not wrap back to zero"},
        {3661, "61:01", "61:01", "past an hour"},
        {3725, "62:05", "62:05", "total minutes"},
        {6000, "100:00", "100:00", "three-digit minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RaceUI::FormatClock(c.seconds), c.clock);
        EXPECT_EQ(RaceUI::GetTimeString(c.seconds), c.timeString);
    }
}

TEST_F(RaceHud, NitroNeedsMoreThanATenthAndABurstShowsFlameHidesButtonPlaysOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    engine::GameObject* flame = car->FindChild("NOS");
    // Exactly a tenth is refused, so the limit itself does not count as enough. The 0.11 below is
    // just over it and starts the burst.
    hud->nosValue = 0.1f;
    hud->NOSOn();
    EXPECT_FALSE(hud->isNOSOn);
    EXPECT_TRUE(IsShown("IngamePanel/Button_NOS"));
    EXPECT_FALSE(flame->ActiveSelf());

    hud->nosValue = 0.11f;
    // Other sounds may have played since the start, so the burst is measured by how much the
    // history grows.
    const std::size_t played = engine.audio.History().size();
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_NOS"));
    engine.Frame(FRAME);
    EXPECT_TRUE(hud->isNOSOn);
    EXPECT_FALSE(IsShown("IngamePanel/Button_NOS"));
    EXPECT_TRUE(flame->ActiveSelf());
    // This stops the test if nothing was played, before the last entry is read.
    ASSERT_EQ(engine.audio.History().size(), played + 1);
    EXPECT_EQ(engine.audio.History().back().clip, "nos");
}

TEST_F(RaceHud, BurstFromHalfChargeLastsFiftyGaugeStepsThenChargingResumes)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    RunUntil(1.0);
    hud->nosValue = 0.5f;
    hud->NOSOn();
    // RunUntil counts from the race start, so the moment of the burst is put on the same scale
    // before the waits are added to it.
    const double burstStart = engine.time.GameTime() - raceStart;
    // The gauge drains 0.2 a second, so 0.5 lasts 2.5 s, or fifty steps of 0.01. The checks at 2.4
    // and 2.6 s lie on both sides of that end.
    RunUntil(burstStart + 2.4);
    EXPECT_TRUE(hud->isNOSOn);
    RunUntil(burstStart + 2.6);
    EXPECT_FALSE(hud->isNOSOn);
    EXPECT_TRUE(IsShown("IngamePanel/Button_NOS"));
    EXPECT_FALSE(car->FindChild("NOS")->ActiveSelf());
    // The tolerance is just over one step of 0.01, as the gauge may stop a step away from zero.
    EXPECT_NEAR(hud->nosValue, 0.0f, 0.011f);
    // Taken after the burst has ended, so the second that follows measures charging alone.
    const float afterBurst = hud->nosValue;
    RunUntil(burstStart + 3.6);
    EXPECT_NEAR(hud->nosValue - afterBurst, 0.02f, 0.002f) << "charging at 0.02 a second";
}

TEST_F(RaceHud, HundredSecondsOfChargingGiveTwoAndATenSecondBurst)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    engine::Image& gauge = ComponentAt<engine::Image>("IngamePanel/Image_NOS");
    // 100 s at 0.02 a second give 2.0. The charge is not capped at 1; only the drawn gauge is.
    RunUntil(100.02);
    EXPECT_NEAR(hud->nosValue, 2.0f, 0.01f);
    EXPECT_NEAR(gauge.fillAmount, 1.0f, 1e-4f) << "the gauge stays full above 1";
    hud->NOSOn();
    const double burstStart = engine.time.GameTime() - raceStart;
    // After 9.8 s the burst has used 1.96 of the 2.0, which leaves 0.04 on the gauge. The rest is
    // gone at 10 s, before the check at 10.2.
    RunUntil(burstStart + 9.8);
    EXPECT_TRUE(hud->isNOSOn);
    EXPECT_NEAR(gauge.fillAmount, 0.04f, 0.01f) << "draining 0.2 a second";
    RunUntil(burstStart + 10.2);
    EXPECT_FALSE(hud->isNOSOn);
}

TEST_F(RaceHud, DrivingControlsActOnPressAndSteeringStraightensOnRelease)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    auto& controller = *car->GetComponent<engine::VehicleController>();
    struct Case
    {
        const char* button;
        float steerWhileHeld;
        float throttleWhileHeld;
        float brakeWhileHeld;
        const char* why;
    };
    const Case cases[] = {
        {"Button_Right", 1.0f, 0.0f, 0.0f, "steer right while held"},
        {"Button_Left", -1.0f, 0.0f, 0.0f, "steer left while held"},
        {"Button_Throttle", 0.0f, 1.0f, 0.0f, "throttle on press"},
        {"Button_Brake", 0.0f, 0.0f, 1.0f, "brake on press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both pedals are cleared before each case, so a value left by the case before cannot pass
        // for the effect of this button.
        controller.input.throttle = controller.input.brake = 0.0f;
        const std::string path = std::string("RaceUI/IngamePanel/") + c.button;
        ASSERT_TRUE(engine::UiSystem::Hold(path));
        // The press needs a frame of its own before the finger lifts, otherwise there would be no
        // held state to look at.
        engine.Frame(FRAME);
        EXPECT_EQ(manager->Hor_index, c.steerWhileHeld);
        EXPECT_EQ(controller.input.throttle, c.throttleWhileHeld);
        EXPECT_EQ(controller.input.brake, c.brakeWhileHeld);
        engine.input.QueuePointerUp();
        engine.Frame(FRAME);
        // Only the steering is checked after the lift; nothing is claimed here about the pedals.
        EXPECT_EQ(manager->Hor_index, 0.0f) << "straight again on release";
    }
}

TEST_F(RaceHud, CameraAndResetButtonsReachTheRaceController)
{
    ASSERT_NO_FATAL_FAILURE(StartRace());
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Camera"));
    engine.Frame(FRAME);
    EXPECT_EQ(manager->currentCamera, 1);
    // Taken right before the reset, so the difference below is the lift and not the car settling
    // on its wheels earlier.
    const float heightBefore = car->transform().Position().y;
    ASSERT_TRUE(engine::UiSystem::Tap("RaceUI/IngamePanel/Button_Reset"));
    engine.Frame(FRAME);
    EXPECT_NEAR(car->transform().Position().y - heightBefore, RaceManager::RESET_LIFT, 1e-4f)
        << "before waypoint 1, on a track without a line, it only lifts";
}

} // namespace

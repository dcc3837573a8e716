#pragma once

#include "engine/scene/Component.h"
#include "game/race/RaceHud.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class RaceManager;

// The scene's references that the HUD works through.
struct RaceUISettings
{
    engine::Weak<RaceManager> raceManager;
    engine::Weak<engine::GameObject> ingamePanel; // the HUD logic does not touch it
    engine::Weak<engine::GameObject> pausePanel;
    engine::Weak<engine::GameObject> wonPanel;
    engine::Weak<engine::GameObject> lostPanel;
    engine::Weak<engine::GameObject> settingsPanel; // opened from the pause panel
    engine::Weak<engine::Text> textCurrentLap;      // "lap/laps", lap counted from 1
    engine::Weak<engine::Text> textPosition;        // "place/cars"
    engine::Weak<engine::Text> textTimer;           // "mm:ss", minutes not capped at 59
    engine::Weak<engine::Image> imageNOS;           // fill 0 to 1 shows the charge
    engine::Weak<engine::Button> buttonNOS;         // hidden during a burst
    engine::Weak<engine::Image> Left_btn;
    engine::Weak<engine::Image> Right_btn;
    std::vector<engine::Weak<engine::GameObject>> cameras;
    engine::Weak<engine::GameObject> startLights;
    std::vector<engine::Weak<engine::GameObject>> lights; // switched on in this order; 3 or more
    // Room the layout keeps for other readouts, each a whole line ("label value"), empty until filled:
    engine::Weak<engine::Text> textLapTime;  // the lap under way, "label m:ss.hh"
    engine::Weak<engine::Text> textBestLap;  // the level's best lap, this race's included
    engine::Weak<engine::Text> textGhostGap; // the gap to a ghost car

    bool operator==(const RaceUISettings&) const = default;
};

// The race scene's heads-up display and the home of its on-screen buttons. It sits on the object
// "RaceUI" and finds the race controller on the object "RaceManager". From its start it runs four
// routines in game time: the start lights (release the cars after 4 s), the race clock (whole
// seconds), the place, lap and time texts (5 a second) and the nitro gauge (20 steps a second). It
// also opens and closes the pause, won and lost panels and leaves the race. Each light, the release
// and the end of the race have a sound.
class RaceUI : public engine::ComponentWith<RaceUI, RaceUISettings, RaceHud>
{
public:
    static constexpr double LIGHT_PERIOD = 1.0;  // s between start-light steps
    static constexpr double CLOCK_PERIOD = 1.0;  // s per clock tick
    static constexpr double TEXT_PERIOD = 0.2;   // s between text refreshes
    static constexpr double NOS_PERIOD = 0.05;   // s between gauge steps
    static constexpr int LIGHT_COUNT = 3;        // lights switched on before the release
    static constexpr float NOS_CHARGE = 0.001f;  // charge gained per idle gauge step
    static constexpr float NOS_DRAIN = 0.01f;    // charge spent per burst gauge step
    static constexpr float NOS_THRESHOLD = 0.1f; // a burst needs more charge than this

    RaceUI() = default;
    // A copy keeps the scene's references and starts with a fresh clock, gauge and countdown.
    RaceUI(const RaceUI& other) : ComponentWith(other) {}

    bool isNOSOn = false; // a nitro burst runs; the race controller pushes the car while it is set
    int timer = 0;        // race clock, whole seconds since the scene started (one ahead)
    std::string timerFormatted;
    int currentCameraIndex = 0;
    int bestLap = -1;      // s; -1: none yet
    int i = 0;             // next light to switch on
    float nosValue = 0.0f; // nitro charge, 0 upward; it keeps rising past 1 while idle

    void Start() override;

    // The four routines, started by these names.
    engine::Routine SwitchLights();
    engine::Routine UpdateTimer(float delay);
    engine::Routine UpdateRace();
    engine::Routine UpdateNOS();

    // Buttons of the in-race panel.
    void NOSOn();
    void NOSOff();
    void ChangeCamera();
    void ResetCar();

    void UpdateBestLap(int time);
    // t seconds as total minutes and two-digit seconds: 125 gives "2:05", 3725 gives "62:05".
    static std::string GetTimeString(int t);
    // The HUD's clock text: two-digit total minutes and seconds: 65 gives "01:05", 3661 gives "61:01".
    static std::string FormatClock(int seconds);

    // Pause and end panels.
    void ShowPausePanel();
    void HidePausePanel();
    void ShowWonPanel() override;
    void ShowLostPanel() override;
    bool IsNitroOn() const override { return isNOSOn; }
    void ShowGhostGap(const std::string& text, bool isBehind) override;
    void HideWonLostPanel();
    // Leaving: clear the race cars' lap state, restore the time scale, load at once.
    void ButtonNextLevel(); // the scene after this one; home from the last scene
    void ButtonRestartLevel();
    void ButtonMainMenu();

    // Effects of the race's moments, played through the sound player when there is one.
    static constexpr const char* LIGHT_SOUND = "light"; // a start light comes on
    static constexpr const char* GO_SOUND = "go";       // the cars are released
    static constexpr const char* WON_SOUND = "won";
    static constexpr const char* LOST_SOUND = "lost";

    // Writes the place, lap and time texts now; the HUD's first frame shows the race's own counts.
    void RefreshTexts();

private:
    void RefreshLapTimes(const RaceManager& manager);

    std::optional<int> recordLap; // hundredths, the level's record as the race began
    bool isRecordRead = false;

    void StepNOS();
    static void PlayCue(const char* name);
};

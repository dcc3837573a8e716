#include "content/race/RaceUiLayout.h"

#include "content/race/StartFlash.h"
#include "content/ui/Appear.h"
#include "content/ui/SettingsPanelLayout.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/UI_SettingsPanel.h"
#include "game/race/RaceManager.h"
#include "game/race/RaceObjects.h"
#include "game/race_ui/DrivingPads.h"
#include "game/race_ui/HudUnderPanels.h"
#include "game/race_ui/RaceAwayPause.h"
#include "game/race_ui/RaceBindings.h"
#include "game/race_ui/RaceLeave.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/ReplayWatch.h"
#include "game/race_ui/Speedometer.h"
#include "game/race_ui/TrackMap.h"
#include "game/race_ui/UI_IngamePanel.h"
#include "game/race_ui/UI_LosePanel.h"
#include "game/race_ui/UI_PausePanel.h"
#include "game/race_ui/UI_WinPanel.h"
#include "game/race_ui/WrongWay.h"

#include <string>

namespace content {

namespace {

using engine::Anchor;
using engine::GameObject;
using glm::vec2;
using glm::vec4;
using ui::ButtonLook;
using ui::ButtonStyle;

// The HUD's own words.
constexpr const char* WRONG_WAY_TEXT = "逆行！"; // "wrong way"
constexpr const char* SPEED_UNIT_TEXT = "km/h";

// Presses reach their component by name at the moment of the press.
template <class C> engine::Button::Handler Op(std::string path, void (C::*operation)())
{
    // The path is captured by value because the parameter is gone by the time a press runs the
    // handler.
    return [path, operation] {
        // A missing object and an object without a C end the same way: the error is logged and the
        // press does nothing.
        GameObject* object = GameObject::Find(path);
        C* component = object ? object->GetComponent<C>() : nullptr;
        if (!component) {
            engine::Debug::LogError("The control's target " + path + " is not there");
            return;
        }
        (component->*operation)();
    };
}

// A full-screen panel that dims the race and takes every touch that misses its own buttons; it fades
// in with its box rising into place.
GameObject& AddPanel(GameObject& parent, const std::string& name)
{
    engine::Image& shade = ui::AddImage(parent, name, Anchor::STRETCH, vec2(0.0f), vec2(0.0f), theme::DIM);
    GameObject& panel = shade.gameObject();
    panel.SetActive(false);
    return panel;
}

// The top of the screen, from the top edge down: the readouts (place, lap, clock) to y 101, the lap
// time and best lap rows under the clock, the ghost's gap under them, then the start lights, where the
// wrong-way notice shows once the race runs.
constexpr float LAP_TIME_Y = 124.0f;
constexpr float GHOST_GAP_Y = 156.0f;
constexpr float START_LIGHTS_Y = 250.0f;

// A lamp housing with its light in it, which pops on when the countdown switches it on.
void AddStartLights(GameObject& panel, RaceUI& hud)
{
    GameObject& lights = ui::AddPlate(panel, "StartLights", Anchor::TOP, vec2(0.0f, START_LIGHTS_Y),
                                      vec2(380.0f, 130.0f), {0.03f, 0.04f, 0.06f, 0.82f}, 30.0f)
                             .gameObject();
    for (int n = 0; n < RaceUI::LIGHT_COUNT; ++n) {
        const vec2 at(-120.0f + 120.0f * n, 0.0f);
        ui::ShowPicture(ui::AddPlate(lights, "Housing_" + std::to_string(n), Anchor::CENTER, at, vec2(104.0f),
                                     vec4(1.0f), 0),
                        "UI/lightOff");
        engine::Image& lamp = ui::AddPlate(lights, "Light_" + std::to_string(n), Anchor::CENTER, at,
                                           vec2(104.0f), vec4(1.0f), 0);
        ui::ShowPicture(lamp, "UI/light");
        lamp.fillMethod = engine::FillMethod::RADIAL;
        GameObject& light = lamp.gameObject();
        light.AddComponent<engine::UiGroup>();
        Appear& pop = light.AddComponent<Appear>();
        pop.duration = 0.18f;
        pop.scaleFrom = 1.5f;
        light.SetActive(false);
        hud.lights.emplace_back(&light);
    }
    hud.startLights = &lights;

    engine::Text& go = ui::AddHeadline(panel, "Text_Go", Anchor::TOP, vec2(0.0f, START_LIGHTS_Y + 10.0f),
                                       vec2(500.0f, 140.0f), "GO!", 110.0f, theme::GOLD);
    go.gameObject().AddComponent<engine::UiGroup>().alpha = 0.0f;
    go.gameObject().AddComponent<StartFlash>().startLights = &lights;
}

// A small label over a big bold value, straight over the moving world: both have a dark rim, so they
// read over any sky or road.
engine::Text& AddReadout(GameObject& panel, const std::string& label, const std::string& labelText,
                         const std::string& value, Anchor anchor, vec2 at, float width)
{
    engine::Text& caption =
        ui::AddText(panel, label, anchor, at - vec2(0, 34), vec2(width, 28.0f), labelText, 20.0f);
    caption.color = theme::TEXT_SOFT;
    caption.effect = engine::TextEffect::OUTLINE;
    caption.effectColor = theme::OUTLINE;
    return ui::AddHeadline(panel, value, anchor, at + vec2(0, 8), vec2(width, 62.0f), "", 50.0f, theme::TEXT);
}

void AddRaceTexts(GameObject& panel, RaceUI& hud)
{
    hud.textPosition = &AddReadout(panel, "Label_Position", "名次", "Text_Position", Anchor::TOP_LEFT,
                                   vec2(82.0f, 62.0f), 140.0f);
    // Blank until the HUD starts and writes the race's own counts.
    hud.textPosition->text = "";
    hud.textCurrentLap =
        &AddReadout(panel, "Label_Lap", "圈数", "Text_Lap", Anchor::TOP_LEFT, vec2(220.0f, 62.0f), 140.0f);
    hud.textCurrentLap->text = "";
    hud.textTimer =
        &AddReadout(panel, "Label_Timer", "时间", "Text_Timer", Anchor::TOP, vec2(0.0f, 62.0f), 210.0f);
    hud.textTimer->text = "";
}

// One line of small outlined text under the clock, empty until its owner fills it.
engine::Text& AddRaceLine(GameObject& panel, const std::string& name, vec2 at, float width)
{
    engine::Text& line = ui::AddText(panel, name, Anchor::TOP, at, vec2(width, 30.0f), "", 24.0f);
    line.isBold = true;
    line.effect = engine::TextEffect::OUTLINE;
    line.effectColor = theme::OUTLINE;
    return line;
}

// The lap time and best lap side by side under the clock, and the ghost's gap under them.
void AddLapLines(GameObject& panel, RaceUI& hud)
{
    hud.textLapTime = &AddRaceLine(panel, "Text_LapTime", vec2(-110.0f, LAP_TIME_Y), 210.0f);
    hud.textBestLap = &AddRaceLine(panel, "Text_BestLap", vec2(110.0f, LAP_TIME_Y), 210.0f);
    engine::Text& gap = AddRaceLine(panel, "Text_GhostGap", vec2(0.0f, GHOST_GAP_Y), 260.0f);
    gap.color = theme::GOLD;
    hud.textGhostGap = &gap;
}

// The speed in big figures over its unit, the gear in a box beside it and a bar that fills toward the
// car's top speed; at the foot of the screen between the steering buttons and the pedals.
void AddSpeedometer(GameObject& panel)
{
    GameObject& box =
        ui::Node(panel, "Speedometer", Anchor::BOTTOM, vec2(0.0f, -74.0f), vec2(280.0f, 120.0f));
    Speedometer& meter = box.AddComponent<Speedometer>();
    engine::Text& speed = ui::AddHeadline(box, "Text_Speed", Anchor::CENTER, vec2(-26.0f, -12.0f),
                                          vec2(180.0f, 70.0f), "0", 60.0f, theme::TEXT);
    speed.alignment = engine::TextAlign::RIGHT;
    engine::Text& unit = ui::AddText(box, "Label_Speed", Anchor::CENTER, vec2(-26.0f, 30.0f),
                                     vec2(180.0f, 26.0f), SPEED_UNIT_TEXT, 20.0f);
    unit.alignment = engine::TextAlign::RIGHT;
    unit.color = theme::TEXT_SOFT;
    unit.effect = engine::TextEffect::OUTLINE;
    unit.effectColor = theme::OUTLINE;
    ui::AddPlate(box, "GearBox", Anchor::CENTER, vec2(96.0f, -4.0f), vec2(56.0f, 62.0f), theme::GLASS, 12.0f);
    engine::Text& gear = ui::AddHeadline(box, "Text_Gear", Anchor::CENTER, vec2(96.0f, -4.0f),
                                         vec2(56.0f, 62.0f), "N", 40.0f, theme::ACCENT);
    ui::AddPlate(box, "Image_SpeedBack", Anchor::CENTER, vec2(0.0f, 52.0f), vec2(240.0f, 8.0f), theme::TRACK,
                 4.0f);
    engine::Image& bar = ui::AddPlate(box, "Image_Speed", Anchor::CENTER, vec2(0.0f, 52.0f),
                                      vec2(240.0f, 8.0f), theme::ACCENT, 4.0f);
    bar.fillAmount = 0.0f;
    meter.textSpeed = &speed;
    meter.textGear = &gear;
    meter.imageSpeed = &bar;
}

// The map in the top left corner under the place and lap: the road as a ribbon and a mark per car,
// the player's blue and on top.
void AddTrackMap(GameObject& panel)
{
    const TrackMapSettings defaults;
    const vec2 size(defaults.side);
    GameObject& map = ui::AddPlate(panel, "TrackMap", Anchor::TOP_LEFT, vec2(22.0f, 128.0f) + size * 0.5f,
                                   size, theme::GLASS, 18.0f)
                          .gameObject();
    engine::Image& road =
        ui::AddImage(map, "Image_Road", Anchor::STRETCH, vec2(0.0f), vec2(0.0f), vec4(1.0f));
    road.raycastTarget = false;
    GameObject& marks = ui::Node(map, "Marks", Anchor::STRETCH, vec2(0.0f), vec2(0.0f));
    TrackMap& component = map.AddComponent<TrackMap>();
    component.road = &road;
    component.marks = &marks;
}

// The wrong-way notice where the start lights were, hidden until the car faces back along the road.
void AddWrongWay(GameObject& panel, GameObject& root)
{
    engine::Image& plate = ui::AddPlate(panel, "WrongWay", Anchor::TOP, vec2(0.0f, START_LIGHTS_Y),
                                        vec2(380.0f, 96.0f), {0.72f, 0.08f, 0.06f, 0.82f}, 24.0f);
    GameObject& notice = plate.gameObject();
    notice.AddComponent<engine::UiGroup>();
    ui::AddHeadline(notice, "Text_WrongWay", Anchor::CENTER, vec2(0.0f), vec2(360.0f, 80.0f), WRONG_WAY_TEXT,
                    56.0f, theme::TEXT);
    notice.SetActive(false);
    root.AddComponent<WrongWay>().notice = &notice;
}

// The in-race buttons have keys of their own (RaceBindings): the keyboard focus never rests on them.
engine::Button& AddHudButton(GameObject& parent, const std::string& name, Anchor anchor, vec2 offset,
                             vec2 size, const ButtonLook& look)
{
    engine::Button& button = ui::AddButton(parent, name, anchor, offset, size, look);
    button.isFocusable = false;
    return button;
}

void AddTopButtons(GameObject& panel)
{
    const vec2 size(90.0f, 90.0f);
    AddHudButton(panel, "Button_Pause", Anchor::TOP_RIGHT, vec2(-57.0f, 57.0f), size,
                 {ButtonStyle::OVERLAY, "", "pause"})
        .AddClick(Op(RaceObjects::UI, &RaceUI::ShowPausePanel));
    AddHudButton(panel, "Button_Camera", Anchor::TOP_RIGHT, vec2(-159.0f, 57.0f), size,
                 {ButtonStyle::OVERLAY, "视角", "camera"})
        .AddClick(Op(RaceObjects::UI, &RaceUI::ChangeCamera));
    AddHudButton(panel, "Button_Reset", Anchor::TOP_RIGHT, vec2(-261.0f, 57.0f), size,
                 {ButtonStyle::OVERLAY, "复位", "reset"})
        .AddClick(Op(RaceObjects::UI, &RaceUI::ResetCar));
}

// The gauge is a ring round the nitro button, filling clockwise; during a burst the button hides and
// the whole disc drains.
void AddNitro(GameObject& panel, RaceUI& hud, UI_IngamePanel& ingame)
{
    const vec2 at(-200.0f, -330.0f);
    ui::AddPlate(panel, "Image_NOSBack", Anchor::BOTTOM_RIGHT, at, vec2(150.0f), theme::GLASS, 75.0f);
    engine::Image& fill =
        ui::AddPlate(panel, "Image_NOS", Anchor::BOTTOM_RIGHT, at, vec2(150.0f), theme::NITRO, 75.0f);
    fill.fillMethod = engine::FillMethod::RADIAL;
    fill.fillAmount = 0.0f;
    hud.imageNOS = &fill;
    ingame.imageNOS = &fill;

    engine::Button& nos = AddHudButton(panel, "Button_NOS", Anchor::BOTTOM_RIGHT, at, vec2(122.0f),
                                       {ButtonStyle::OVERLAY, "N2O", "nitro"});
    engine::Image& face = *nos.GetComponent<engine::Image>();
    face.cornerRadius = 61.0f;
    face.color = {0.03f, 0.1f, 0.16f, 0.9f};
    nos.AddClick(Op(RaceObjects::UI, &RaceUI::NOSOn));
    hud.buttonNOS = &nos;
}

// Pedals act while held: a press sets them, and the race controller lets go when no finger is down.
void AddDrivingControls(GameObject& panel, RaceUI& hud)
{
    engine::Button& left = AddHudButton(panel, "Button_Left", Anchor::BOTTOM_LEFT, vec2(120.0f, -120.0f),
                                        vec2(170.0f), {ButtonStyle::OVERLAY, "", "left"});
    left.AddPress(Op(RaceObjects::MANAGER, &RaceManager::LeftBtn));
    left.AddRelease(Op(RaceObjects::MANAGER, &RaceManager::WuBtn));
    engine::Button& right = AddHudButton(panel, "Button_Right", Anchor::BOTTOM_LEFT, vec2(310.0f, -120.0f),
                                         vec2(170.0f), {ButtonStyle::OVERLAY, "", "right"});
    right.AddPress(Op(RaceObjects::MANAGER, &RaceManager::RightBtn));
    right.AddRelease(Op(RaceObjects::MANAGER, &RaceManager::WuBtn));
    left.isSlidable = true;
    right.isSlidable = true;
    hud.Left_btn = left.gameObject().GetComponent<engine::Image>();
    hud.Right_btn = right.gameObject().GetComponent<engine::Image>();

    engine::Button& throttle =
        AddHudButton(panel, "Button_Throttle", Anchor::BOTTOM_RIGHT, vec2(-110.0f, -130.0f),
                     vec2(150.0f, 210.0f), {ButtonStyle::OVERLAY, "油门", "throttle"});
    throttle.AddPress(Op(RaceObjects::MANAGER, &RaceManager::YouMen));
    engine::Button& brake = AddHudButton(panel, "Button_Brake", Anchor::BOTTOM_RIGHT, vec2(-285.0f, -110.0f),
                                         vec2(150.0f), {ButtonStyle::OVERLAY, "刹车", "brake"});
    brake.AddPress(Op(RaceObjects::MANAGER, &RaceManager::shaChe));
    // A thumb, or the mouse, slides between the held controls without lifting.
    throttle.isSlidable = true;
    brake.isSlidable = true;

    DrivingPads& pads = panel.AddComponent<DrivingPads>();
    pads.left = &left;
    pads.right = &right;
    pads.throttle = &throttle;
    pads.brake = &brake;
    for (engine::Button* pad : {&left, &right, &throttle, &brake}) {
        pad->gameObject().AddComponent<engine::UiGroup>();
    }
}

GameObject& AddIngamePanel(GameObject& root, RaceUI& hud)
{
    GameObject& panel = ui::Node(root, "IngamePanel", Anchor::STRETCH, vec2(0.0f), vec2(0.0f));
    UI_IngamePanel& ingame = panel.AddComponent<UI_IngamePanel>();
    AddWrongWay(panel, root);
    AddTrackMap(panel);
    AddSpeedometer(panel);
    AddStartLights(panel, hud);
    AddRaceTexts(panel, hud);
    AddLapLines(panel, hud);
    AddTopButtons(panel);
    AddNitro(panel, hud, ingame);
    AddDrivingControls(panel, hud);
    return panel;
}

// One line of a panel's key help, near its box's foot.
void KeysLine(GameObject& box, const std::string& name, const std::string& text, float fromFoot)
{
    engine::Text& line =
        ui::AddText(box, name, Anchor::BOTTOM, vec2(0.0f, fromFoot), vec2(860.0f, 30.0f), text, 20.0f);
    line.color = theme::TEXT_SOFT;
}

GameObject& AddPausePanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "PausePanel");
    panel.AddComponent<UI_PausePanel>();
    // Wide enough for the keys' lines under the buttons.
    GameObject& box = ui::AddBox(panel, "Box", Anchor::CENTER, vec2(0.0f), vec2(900.0f, 570.0f));
    ui::AddHeadline(box, "Text_Title", Anchor::TOP, vec2(0.0f, 60.0f), vec2(400.0f, 70.0f), "暂停", 52.0f,
                    theme::TEXT);
    const std::string path = "RaceUI/PausePanel";
    // Two by two: Resume, the first to press, over Restart; Settings over Home.
    const vec2 size(340.0f, 88.0f);
    engine::Button& resume = ui::AddButton(box, "Button_Resume", Anchor::CENTER, vec2(-180.0f, -60.0f), size,
                                           {ButtonStyle::PRIMARY, "继续", "play"});
    resume.AddClick(Op(path, &UI_PausePanel::ButtonResume));
    resume.isDefaultFocus = true;
    ui::AddButton(box, "Button_Settings", Anchor::CENTER, vec2(180.0f, -60.0f), size,
                  {ButtonStyle::SECONDARY, "设置", "gear"})
        .AddClick(Op(path, &UI_PausePanel::ButtonSettings));
    ui::AddButton(box, "Button_Restart", Anchor::CENTER, vec2(-180.0f, 50.0f), size,
                  {ButtonStyle::SECONDARY, "重新开始", "reset"})
        .AddClick(Op(path, &UI_PausePanel::ButtonRestart));
    ui::AddButton(box, "Button_Home", Anchor::CENTER, vec2(180.0f, 50.0f), size,
                  {ButtonStyle::SECONDARY, "主页", "home"})
        .AddClick(Op(path, &UI_PausePanel::ButtonHome));
    // Where the keyboard and controller players find their keys.
    KeysLine(box, "Text_Keys", RaceBindings::KEYBOARD_HELP, -74.0f);
    KeysLine(box, "Text_Controller", RaceBindings::CONTROLLER_HELP, -40.0f);
    ui::MakeOverlayPanel(panel, &box);
    return panel;
}

// The box that both end panels show, with the result texts and picture in the same places.
GameObject& AddResultBox(GameObject& panel, ResultPanel& result, const std::string& header, bool isWin)
{
    GameObject& box = ui::AddBox(panel, "Box", Anchor::CENTER, vec2(0.0f), vec2(900.0f, 570.0f));
    const vec4 headerColour = isWin ? theme::GOLD : theme::TEXT_SOFT;
    ui::AddHeadline(box, "Text_Header", Anchor::TOP, vec2(0.0f, 58.0f), vec2(600.0f, 80.0f), header, 62.0f,
                    headerColour);
    if (isWin) {
        for (const float x : {-150.0f, 150.0f}) {
            ui::AddIcon(box, x < 0 ? "Trophy_Left" : "Trophy_Right", "trophy", Anchor::TOP, vec2(x, 58.0f),
                        vec2(56.0f), theme::GOLD);
        }
    }
    engine::Text& title =
        ui::AddText(box, "Text_LevelTitle", Anchor::TOP, vec2(0.0f, 122.0f), vec2(600.0f, 44.0f), "", 30.0f);
    title.color = theme::TEXT_SOFT;
    result.textLevelTitle = &title;
    ui::AddPlate(box, "TrackFrame", Anchor::LEFT, vec2(225.0f, 10.0f), vec2(346.0f, 196.0f), {1, 1, 1, 0.14f},
                 17.0f);
    engine::Image& track = ui::AddPlate(box, "Image_Track", Anchor::LEFT, vec2(225.0f, 10.0f),
                                        vec2(340.0f, 190.0f), vec4(1.0f), 14.0f);
    result.imageTrack = &track;

    ui::AddPlate(box, "Plate_Results", Anchor::CENTER, vec2(200.0f, 10.0f), vec2(400.0f, 216.0f),
                 {0.03f, 0.04f, 0.07f, 0.5f}, 16.0f);
    const char* labels[] = {"奖励", "名次", "时间"};
    const char* names[] = {"Text_Reward", "Text_Position", "Text_Time"};
    engine::Text* values[3] = {};
    for (int n = 0; n < 3; ++n) {
        const float y = -60.0f + 70.0f * n;
        engine::Text& label = ui::AddText(box, std::string("Label_") + (names[n] + 5), Anchor::CENTER,
                                          vec2(80.0f, y + 10.0f), vec2(120.0f, 50.0f), labels[n], 26.0f);
        label.color = theme::TEXT_SOFT;
        label.alignment = engine::TextAlign::LEFT;
        values[n] = &ui::AddHeadline(box, names[n], Anchor::CENTER, vec2(280.0f, y + 10.0f),
                                     vec2(200.0f, 56.0f), "", 42.0f, n == 0 ? theme::GOLD : theme::TEXT);
        values[n]->alignment = engine::TextAlign::RIGHT;
    }
    engine::Image& coin =
        ui::AddImage(box, "Image_Coin", Anchor::CENTER, vec2(150.0f, -50.0f), vec2(40.0f), vec4(1.0f));
    ui::ShowPicture(coin, "UI/coin");
    coin.raycastTarget = false;
    result.textReward = values[0];
    result.textPosition = values[1];
    result.textTime = values[2];
    // The race against the level's records, to the hundredth, under the picture and the results.
    engine::Text& records =
        ui::AddText(box, "Text_Records", Anchor::TOP, vec2(0.0f, 414.0f), vec2(820.0f, 34.0f), "", 22.0f);
    records.color = theme::TEXT;
    result.textRecords = &records;
    engine::Text& badge = ui::AddHeadline(box, "Text_NewRecord", Anchor::TOP_RIGHT, vec2(-150.0f, 122.0f),
                                          vec2(260.0f, 48.0f), "", 32.0f, theme::GOLD);
    Appear& pop = badge.gameObject().AddComponent<Appear>();
    pop.duration = 0.3f;
    pop.scaleFrom = 2.2f; // lands on the panel with a thump
    badge.gameObject().AddComponent<engine::UiGroup>();
    badge.gameObject().SetActive(false);
    result.newRecord = &badge.gameObject();
    return box;
}

// The leaderboard button sits in the box's corner: the panels hide it as they open.
engine::Button& AddLeaderboardButton(GameObject& box)
{
    engine::Button& button = ui::AddButton(box, "Button_Leaderboard", Anchor::TOP_RIGHT, vec2(-62.0f, 62.0f),
                                           vec2(88.0f), {ButtonStyle::SECONDARY, "", "leaderboard"});
    button.GetComponent<engine::Image>()->cornerRadius = 44.0f;
    return button;
}

// The race just run, watched again: in the place the result box's button row keeps for it.
void AddWatchReplayButton(GameObject& box, const std::string& path, float x, vec2 size)
{
    ui::AddButton(box, "Button_WatchReplay", Anchor::BOTTOM, vec2(x, -74.0f), size,
                  {ButtonStyle::SECONDARY, "观看回放", "play", 24.0f})
        .AddClick(Op(path, &ResultPanel::WatchReplay));
}

GameObject& AddWonPanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "WonPanel");
    UI_WinPanel& won = panel.AddComponent<UI_WinPanel>();
    GameObject& box = AddResultBox(panel, won, "胜利!", true);
    const std::string path = "RaceUI/WonPanel";
    // Four places in the row; the third watches the race again.
    const vec2 size(190.0f, 88.0f);
    ui::AddButton(box, "Button_Home", Anchor::BOTTOM, vec2(-315.0f, -74.0f), size,
                  {ButtonStyle::SECONDARY, "主页", "home"})
        .AddClick(Op(path, &UI_WinPanel::Home));
    engine::Button& leaderboard = AddLeaderboardButton(box);
    leaderboard.AddClick(Op(path, &UI_WinPanel::ShowLeaderboard));
    ui::AddButton(box, "Button_Share", Anchor::BOTTOM, vec2(-105.0f, -74.0f), size,
                  {ButtonStyle::SECONDARY, "分享", "share"})
        .AddClick(Op(path, &UI_WinPanel::FacebookShare));
    engine::Button& next = ui::AddButton(box, "Button_NextLevel", Anchor::BOTTOM, vec2(315.0f, -74.0f), size,
                                         {ButtonStyle::PRIMARY, "下一关", "next"});
    next.AddClick(Op(path, &UI_WinPanel::NextLevel));
    AddWatchReplayButton(box, path, 105.0f, size);
    next.isDefaultFocus = true;
    won.buttonLeaderboard = &leaderboard.gameObject();
    won.buttonNextLevel = &next.gameObject();
    ui::MakeOverlayPanel(panel, &box);
    return panel;
}

GameObject& AddLostPanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "LostPanel");
    UI_LosePanel& lost = panel.AddComponent<UI_LosePanel>();
    GameObject& box = AddResultBox(panel, lost, "失败", false);
    const std::string path = "RaceUI/LostPanel";
    // Three places in the row; the middle one watches the race again.
    const vec2 size(240.0f, 88.0f);
    ui::AddButton(box, "Button_Home", Anchor::BOTTOM, vec2(-260.0f, -74.0f), size,
                  {ButtonStyle::SECONDARY, "主页", "home"})
        .AddClick(Op(path, &UI_LosePanel::Home));
    engine::Button& leaderboard = AddLeaderboardButton(box);
    leaderboard.AddClick(Op(path, &UI_LosePanel::ShowLeaderboard));
    engine::Button& restart = ui::AddButton(box, "Button_Restart", Anchor::BOTTOM, vec2(260.0f, -74.0f), size,
                                            {ButtonStyle::PRIMARY, "重新开始", "reset"});
    restart.AddClick(Op(path, &UI_LosePanel::RestartLevel));
    AddWatchReplayButton(box, path, 0.0f, size);
    restart.isDefaultFocus = true;
    lost.buttonLeaderboard = &leaderboard.gameObject();
    ui::MakeOverlayPanel(panel, &box);
    return panel;
}

// What watching a replay shows instead of the driving controls: the time's buttons where the steering
// was, the camera and the way out where the pedals were, and what is playing where the top buttons were.
void AddReplayBar(GameObject& root)
{
    GameObject& bar = ui::Node(root, "ReplayBar", Anchor::STRETCH, vec2(0.0f), vec2(0.0f));
    ReplayWatch& watch = root.AddComponent<ReplayWatch>();
    const std::string path = RaceObjects::UI;
    const vec2 size(100.0f, 80.0f);
    struct Control
    {
        const char* name;
        ButtonLook look;
        void (ReplayWatch::*press)();
        Anchor anchor;
        float x;
    };
    const Control controls[] = {
        {"Button_WatchPause",
         {ButtonStyle::OVERLAY, "", "pause"},
         &ReplayWatch::TogglePause,
         Anchor::BOTTOM_LEFT,
         80.0f},
        {"Button_WatchHalf",
         {ButtonStyle::OVERLAY, "0.5×"},
         &ReplayWatch::HalfSpeed,
         Anchor::BOTTOM_LEFT,
         190.0f},
        {"Button_WatchNormal",
         {ButtonStyle::OVERLAY, "1×"},
         &ReplayWatch::NormalSpeed,
         Anchor::BOTTOM_LEFT,
         300.0f},
        {"Button_WatchDouble",
         {ButtonStyle::OVERLAY, "2×"},
         &ReplayWatch::DoubleSpeed,
         Anchor::BOTTOM_LEFT,
         410.0f},
        {"Button_WatchCamera",
         {ButtonStyle::OVERLAY, "视角", "camera"},
         &ReplayWatch::NextView,
         Anchor::BOTTOM_RIGHT,
         -190.0f},
        {"Button_WatchLeave",
         {ButtonStyle::OVERLAY, "离开", "home"},
         &ReplayWatch::Leave,
         Anchor::BOTTOM_RIGHT,
         -80.0f},
    };
    for (const Control& control : controls) {
        AddHudButton(bar, control.name, control.anchor, vec2(control.x, -80.0f), size, control.look)
            .AddClick(Op(path, control.press));
    }
    engine::Text& state = ui::AddText(bar, "Text_WatchState", Anchor::TOP_RIGHT, vec2(-180.0f, 57.0f),
                                      vec2(320.0f, 40.0f), "", 30.0f);
    state.isBold = true;
    state.effect = engine::TextEffect::OUTLINE;
    state.effectColor = theme::OUTLINE;
    watch.textState = &state;
    watch.bar = &bar;
    bar.SetActive(false);
}

} // namespace

void BuildRaceUi(GameObject& parent)
{
    GameObject& root = GameObject::Create(RaceObjects::UI, &parent.transform());
    root.AddComponent<engine::Canvas>();
    RaceUI& hud = root.AddComponent<RaceUI>();
    root.AddComponent<RaceBindings>();
    root.AddComponent<RaceAwayPause>();
    root.AddComponent<HudUnderPanels>();
    GameObject& ingame = AddIngamePanel(root, hud);
    AddReplayBar(root);
    GameObject& pause = AddPausePanel(root);
    ingame.GetComponent<UI_IngamePanel>()->pausePanel = &pause;
    hud.ingamePanel = &ingame;
    hud.pausePanel = &pause;
    hud.wonPanel = &AddWonPanel(root);
    hud.lostPanel = &AddLostPanel(root);
    // Last, over the pause panel it opens from.
    UI_SettingsPanel& settings = ui::AddSettingsPanel(root);
    settings.onProfileReset = [] { RaceLeave::ToScene(RaceLeave::FindRaceManager(), RaceLeave::HOME_SCENE); };
    hud.settingsPanel = &settings.gameObject();
}

} // namespace content

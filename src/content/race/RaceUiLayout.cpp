#include "content/race/RaceUiLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "game/race/RaceManager.h"
#include "game/race_ui/RaceUI.h"
#include "game/race_ui/UI_IngamePanel.h"
#include "game/race_ui/UI_LosePanel.h"
#include "game/race_ui/UI_PausePanel.h"
#include "game/race_ui/UI_WinPanel.h"

#include <string>

namespace content {

namespace {

using engine::Anchor;
using engine::GameObject;
using glm::vec2;
using glm::vec4;

const vec4 SHADE{0.0f, 0.0f, 0.0f, 0.65f};
const vec4 PANEL{0.10f, 0.12f, 0.18f, 0.92f};
const vec4 BUTTON{0.20f, 0.45f, 0.85f, 1.0f};
const vec4 PEDAL{0.25f, 0.25f, 0.28f, 0.8f};
const vec4 LIGHT_ON{0.95f, 0.15f, 0.10f, 1.0f};
const vec4 LIGHT_OFF{0.22f, 0.06f, 0.06f, 1.0f};
const vec4 NITRO{0.20f, 0.80f, 1.0f, 1.0f};
const vec4 WHITE{1.0f};
const vec4 GOLD{1.0f, 0.85f, 0.25f, 1.0f};

// Presses reach their component by name at the moment of the press.
template <class C> engine::Button::Handler Op(std::string path, void (C::*operation)())
{
    return [path, operation] {
        GameObject* object = GameObject::Find(path);
        C* component = object ? object->GetComponent<C>() : nullptr;
        if (!component) {
            engine::Debug::LogError("The control's target " + path + " is not there");
            return;
        }
        (component->*operation)();
    };
}

GameObject& Element(GameObject& parent, const std::string& name, Anchor anchor, vec2 offset, vec2 size)
{
    GameObject& object = GameObject::Create(name, &parent.transform());
    engine::Place(object, anchor, offset, size);
    return object;
}

engine::Image& AddImage(GameObject& object, vec4 color, bool takesPointer = false)
{
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = takesPointer;
    return image;
}

engine::Text& AddText(GameObject& parent, const std::string& name, const std::string& text, Anchor anchor,
                      vec2 offset, vec2 size, float fontSize = 32.0f, vec4 color = WHITE)
{
    engine::Text& label = Element(parent, name, anchor, offset, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.effect = engine::TextEffect::OUTLINE; // readable over the moving world
    return label;
}

engine::Button& AddButton(GameObject& parent, const std::string& name, const std::string& label,
                          Anchor anchor, vec2 offset, vec2 size, vec4 color = BUTTON)
{
    GameObject& object = Element(parent, name, anchor, offset, size);
    AddImage(object, color, true).cornerRadius = 16.0f;
    engine::Button& button = object.AddComponent<engine::Button>();
    if (!label.empty()) {
        AddText(object, "Text", label, Anchor::STRETCH, vec2(0.0f), size, 30.0f);
    }
    return button;
}

// A full-screen panel that shades the race and takes every touch that misses its own buttons.
GameObject& AddPanel(GameObject& parent, const std::string& name)
{
    GameObject& panel = Element(parent, name, Anchor::STRETCH, vec2(0.0f), vec2(0.0f));
    AddImage(panel, SHADE, true);
    panel.SetActive(false);
    return panel;
}

void AddStartLights(GameObject& panel, RaceUI& hud)
{
    GameObject& lights = Element(panel, "StartLights", Anchor::TOP, vec2(0.0f, 170.0f), vec2(360.0f, 120.0f));
    AddImage(lights, PANEL).cornerRadius = 20.0f;
    for (int n = 0; n < RaceUI::LIGHT_COUNT; ++n) {
        const vec2 at(-115.0f + 115.0f * n, 0.0f);
        // A dark lamp under each light, so the unlit ones read as lamps waiting to come on.
        AddImage(Element(lights, "Lamp_" + std::to_string(n), Anchor::CENTER, at, vec2(90.0f, 90.0f)),
                 LIGHT_OFF)
            .cornerRadius = 45.0f;
        GameObject& light =
            Element(lights, "Light_" + std::to_string(n), Anchor::CENTER, at, vec2(90.0f, 90.0f));
        engine::Image& lamp = AddImage(light, LIGHT_ON);
        lamp.fillMethod = engine::FillMethod::RADIAL;
        lamp.cornerRadius = 45.0f;
        light.SetActive(false);
        hud.lights.emplace_back(&light);
    }
    hud.startLights = &lights;
}

void AddRaceTexts(GameObject& panel, RaceUI& hud)
{
    AddText(panel, "Label_Position", "名次", Anchor::TOP_LEFT, vec2(90.0f, 40.0f), vec2(140.0f, 36.0f),
            24.0f);
    hud.textPosition = &AddText(panel, "Text_Position", "1/1", Anchor::TOP_LEFT, vec2(90.0f, 85.0f),
                                vec2(160.0f, 56.0f), 48.0f, GOLD);
    AddText(panel, "Label_Lap", "圈数", Anchor::TOP_LEFT, vec2(260.0f, 40.0f), vec2(140.0f, 36.0f), 24.0f);
    hud.textCurrentLap =
        &AddText(panel, "Text_Lap", "1/1", Anchor::TOP_LEFT, vec2(260.0f, 85.0f), vec2(160.0f, 56.0f), 48.0f);
    hud.textTimer =
        &AddText(panel, "Text_Timer", "00:00", Anchor::TOP, vec2(0.0f, 60.0f), vec2(220.0f, 64.0f), 52.0f);
}

void AddTopButtons(GameObject& panel)
{
    AddButton(panel, "Button_Pause", "II", Anchor::TOP_RIGHT, vec2(-70.0f, 70.0f), vec2(90.0f, 90.0f))
        .AddClick(Op("RaceUI", &RaceUI::ShowPausePanel));
    AddButton(panel, "Button_Camera", "视角", Anchor::TOP_RIGHT, vec2(-180.0f, 70.0f), vec2(90.0f, 90.0f))
        .AddClick(Op("RaceUI", &RaceUI::ChangeCamera));
    AddButton(panel, "Button_Reset", "复位", Anchor::TOP_RIGHT, vec2(-290.0f, 70.0f), vec2(90.0f, 90.0f))
        .AddClick(Op("RaceUI", &RaceUI::ResetCar));
}

void AddNitro(GameObject& panel, RaceUI& hud, UI_IngamePanel& ingame)
{
    GameObject& gauge =
        Element(panel, "Image_NOSBack", Anchor::BOTTOM_RIGHT, vec2(-200.0f, -410.0f), vec2(240.0f, 28.0f));
    AddImage(gauge, PANEL);
    GameObject& fill =
        Element(panel, "Image_NOS", Anchor::BOTTOM_RIGHT, vec2(-200.0f, -410.0f), vec2(232.0f, 20.0f));
    engine::Image& fillImage = AddImage(fill, NITRO);
    fillImage.fillMethod = engine::FillMethod::HORIZONTAL;
    fillImage.fillAmount = 0.0f;
    hud.imageNOS = &fillImage;
    ingame.imageNOS = &fillImage;

    engine::Button& nos = AddButton(panel, "Button_NOS", "N2O", Anchor::BOTTOM_RIGHT, vec2(-200.0f, -310.0f),
                                    vec2(130.0f, 130.0f), NITRO);
    nos.AddClick(Op("RaceUI", &RaceUI::NOSOn));
    hud.buttonNOS = &nos;
}

// Pedals act while held: a press sets them, and the race controller lets go when no finger is down.
void AddDrivingControls(GameObject& panel, RaceUI& hud)
{
    engine::Button& left = AddButton(panel, "Button_Left", "<", Anchor::BOTTOM_LEFT, vec2(120.0f, -120.0f),
                                     vec2(170.0f, 170.0f), PEDAL);
    left.AddPress(Op("RaceManager", &RaceManager::LeftBtn));
    left.AddRelease(Op("RaceManager", &RaceManager::WuBtn));
    engine::Button& right = AddButton(panel, "Button_Right", ">", Anchor::BOTTOM_LEFT, vec2(310.0f, -120.0f),
                                      vec2(170.0f, 170.0f), PEDAL);
    right.AddPress(Op("RaceManager", &RaceManager::RightBtn));
    right.AddRelease(Op("RaceManager", &RaceManager::WuBtn));
    hud.Left_btn = left.gameObject().GetComponent<engine::Image>();
    hud.Right_btn = right.gameObject().GetComponent<engine::Image>();

    AddButton(panel, "Button_Throttle", "油门", Anchor::BOTTOM_RIGHT, vec2(-110.0f, -130.0f),
              vec2(150.0f, 210.0f), PEDAL)
        .AddPress(Op("RaceManager", &RaceManager::YouMen));
    AddButton(panel, "Button_Brake", "刹车", Anchor::BOTTOM_RIGHT, vec2(-285.0f, -110.0f),
              vec2(150.0f, 150.0f), PEDAL)
        .AddPress(Op("RaceManager", &RaceManager::shaChe));
}

GameObject& AddIngamePanel(GameObject& root, RaceUI& hud)
{
    GameObject& panel = Element(root, "IngamePanel", Anchor::STRETCH, vec2(0.0f), vec2(0.0f));
    UI_IngamePanel& ingame = panel.AddComponent<UI_IngamePanel>();
    AddStartLights(panel, hud);
    AddRaceTexts(panel, hud);
    AddTopButtons(panel);
    AddNitro(panel, hud, ingame);
    AddDrivingControls(panel, hud);
    return panel;
}

GameObject& AddPausePanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "PausePanel");
    panel.AddComponent<UI_PausePanel>();
    GameObject& box = Element(panel, "Box", Anchor::CENTER, vec2(0.0f), vec2(460.0f, 440.0f));
    AddImage(box, PANEL, true);
    AddText(box, "Text_Title", "暂停", Anchor::TOP, vec2(0.0f, 55.0f), vec2(400.0f, 70.0f), 52.0f);
    const std::string path = "RaceUI/PausePanel";
    AddButton(box, "Button_Resume", "继续", Anchor::CENTER, vec2(0.0f, -40.0f), vec2(320.0f, 80.0f))
        .AddClick(Op(path, &UI_PausePanel::ButtonResume));
    AddButton(box, "Button_Restart", "重新开始", Anchor::CENTER, vec2(0.0f, 60.0f), vec2(320.0f, 80.0f))
        .AddClick(Op(path, &UI_PausePanel::ButtonRestart));
    AddButton(box, "Button_Home", "主页", Anchor::CENTER, vec2(0.0f, 160.0f), vec2(320.0f, 80.0f))
        .AddClick(Op(path, &UI_PausePanel::ButtonHome));
    return panel;
}

// The box that both end panels show, with the result texts and picture in the same places.
GameObject& AddResultBox(GameObject& panel, ResultPanel& result, const std::string& header)
{
    GameObject& box = Element(panel, "Box", Anchor::CENTER, vec2(0.0f), vec2(900.0f, 560.0f));
    AddImage(box, PANEL, true);
    AddText(box, "Text_Header", header, Anchor::TOP, vec2(0.0f, 50.0f), vec2(600.0f, 70.0f), 56.0f, GOLD);
    result.textLevelTitle =
        &AddText(box, "Text_LevelTitle", "", Anchor::TOP, vec2(0.0f, 115.0f), vec2(600.0f, 50.0f), 34.0f);
    GameObject& track = Element(box, "Image_Track", Anchor::LEFT, vec2(210.0f, -10.0f), vec2(320.0f, 180.0f));
    result.imageTrack = &AddImage(track, WHITE);
    const char* labels[] = {"奖励", "名次", "时间"};
    engine::Text* values[3] = {};
    const char* names[] = {"Text_Reward", "Text_Position", "Text_Time"};
    for (int n = 0; n < 3; ++n) {
        const float y = -80.0f + 70.0f * n;
        AddText(box, std::string("Label_") + (names[n] + 5), labels[n], Anchor::CENTER, vec2(60.0f, y),
                vec2(120.0f, 50.0f), 30.0f);
        values[n] =
            &AddText(box, names[n], "", Anchor::CENTER, vec2(220.0f, y), vec2(200.0f, 50.0f), 38.0f, GOLD);
    }
    result.textReward = values[0];
    result.textPosition = values[1];
    result.textTime = values[2];
    return box;
}

GameObject& AddWonPanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "WonPanel");
    UI_WinPanel& won = panel.AddComponent<UI_WinPanel>();
    GameObject& box = AddResultBox(panel, won, "胜利!");
    const std::string path = "RaceUI/WonPanel";
    const vec2 size(190.0f, 80.0f);
    AddButton(box, "Button_Home", "主页", Anchor::BOTTOM, vec2(-315.0f, -70.0f), size)
        .AddClick(Op(path, &UI_WinPanel::Home));
    engine::Button& leaderboard =
        AddButton(box, "Button_Leaderboard", "排行榜", Anchor::BOTTOM, vec2(-105.0f, -70.0f), size);
    leaderboard.AddClick(Op(path, &UI_WinPanel::ShowLeaderboard));
    AddButton(box, "Button_Share", "分享", Anchor::BOTTOM, vec2(105.0f, -70.0f), size)
        .AddClick(Op(path, &UI_WinPanel::FacebookShare));
    engine::Button& next =
        AddButton(box, "Button_NextLevel", "下一关", Anchor::BOTTOM, vec2(315.0f, -70.0f), size);
    next.AddClick(Op(path, &UI_WinPanel::NextLevel));
    won.buttonLeaderboard = &leaderboard.gameObject();
    won.buttonNextLevel = &next.gameObject();
    return panel;
}

GameObject& AddLostPanel(GameObject& root)
{
    GameObject& panel = AddPanel(root, "LostPanel");
    UI_LosePanel& lost = panel.AddComponent<UI_LosePanel>();
    GameObject& box = AddResultBox(panel, lost, "失败");
    const std::string path = "RaceUI/LostPanel";
    const vec2 size(220.0f, 80.0f);
    AddButton(box, "Button_Home", "主页", Anchor::BOTTOM, vec2(-250.0f, -70.0f), size)
        .AddClick(Op(path, &UI_LosePanel::Home));
    engine::Button& leaderboard =
        AddButton(box, "Button_Leaderboard", "排行榜", Anchor::BOTTOM, vec2(0.0f, -70.0f), size);
    leaderboard.AddClick(Op(path, &UI_LosePanel::ShowLeaderboard));
    AddButton(box, "Button_Restart", "重新开始", Anchor::BOTTOM, vec2(250.0f, -70.0f), size)
        .AddClick(Op(path, &UI_LosePanel::RestartLevel));
    lost.buttonLeaderboard = &leaderboard.gameObject();
    return panel;
}

} // namespace

void BuildRaceUi(GameObject& parent)
{
    GameObject& root = GameObject::Create("RaceUI", &parent.transform());
    root.AddComponent<engine::Canvas>();
    RaceUI& hud = root.AddComponent<RaceUI>();
    GameObject& ingame = AddIngamePanel(root, hud);
    GameObject& pause = AddPausePanel(root);
    ingame.GetComponent<UI_IngamePanel>()->pausePanel = &pause;
    hud.ingamePanel = &ingame;
    hud.pausePanel = &pause;
    hud.wonPanel = &AddWonPanel(root);
    hud.lostPanel = &AddLostPanel(root);
}

} // namespace content

#include "content/menu/MenuPanels.h"
#include "content/menu/UiBuild.h"

#include "engine/core/Engine.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_BottomBar.h"
#include "game/menu/UI_CarSelection.h"
#include "game/menu/UI_TopBar.h"

namespace content::menu {

namespace {

using engine::Anchor;

const glm::vec4 STRIP_COLOUR{0.03f, 0.04f, 0.06f, 0.85f};

engine::Button& BarButton(engine::GameObject& bar, const std::string& name, Anchor anchor, float x,
                          const std::string& label, glm::vec2 size = {150, 76})
{
    return ui::AddButton(bar, name, anchor, {x, 0}, size, label);
}

} // namespace

UI_BottomBar& BuildBottomBar(engine::GameObject& canvas)
{
    engine::Image& strip =
        ui::AddImage(canvas, "PANEL_BOTTOM", Anchor::BOTTOM_STRETCH, {0, -50}, {1280, 100}, STRIP_COLOUR);
    strip.raycastTarget = false;
    engine::GameObject& bar = strip.gameObject();
    UI_BottomBar& bottom = bar.AddComponent<UI_BottomBar>();
    bottom.spriteSoundOn = engine::Resources::LoadPicture("UI/soundOn");
    bottom.spriteSoundOff = engine::Resources::LoadPicture("UI/soundOff");

    bottom.buttonBack = &BarButton(bar, "ButtonBack", Anchor::LEFT, 90, "返回");
    bottom.buttonSound = &BarButton(bar, "ButtonSound", Anchor::LEFT, 250, "", {76, 76});
    bottom.buttonRate = &BarButton(bar, "ButtonRate", Anchor::LEFT, 380, "评分");
    bottom.buttonMoreGames = &BarButton(bar, "ButtonMoreGames", Anchor::LEFT, 545, "更多游戏");
    bottom.buttonLeaderboard = &BarButton(bar, "ButtonLeaderboard", Anchor::LEFT, 710, "排行榜");
    bottom.buttonBuyCar = &BarButton(bar, "ButtonBuyCar", Anchor::RIGHT, -330, "", {200, 76});
    bottom.textCarPrice = &ui::AddText(bottom.buttonBuyCar->gameObject(), "TextPrice", Anchor::CENTER, {0, 0},
                                       {190, 60}, "", 26.0f);
    bottom.buttonRace = &BarButton(bar, "ButtonRace", Anchor::RIGHT, -115, "比赛", {200, 76});

    ui::OnClick(*bottom.buttonBack, bottom, &UI_BottomBar::Button_Back_Clicked);
    ui::OnClick(*bottom.buttonSound, bottom, &UI_BottomBar::Button_Sound_Clicked);
    ui::OnClick(*bottom.buttonRate, bottom, &UI_BottomBar::Button_Rate_Clicked);
    ui::OnClick(*bottom.buttonMoreGames, bottom, &UI_BottomBar::Button_MoreGames_Clicked);
    ui::OnClick(*bottom.buttonLeaderboard, bottom, &UI_BottomBar::Button_Leaderboard_Clicked);
    ui::OnClick(*bottom.buttonRace, bottom, &UI_BottomBar::Button_Race_Clicked);
    // The menu opens on the main panel: no Back, and no Buy until a locked car is on display.
    bottom.buttonBack->gameObject().SetActive(false);
    bottom.buttonBuyCar->gameObject().SetActive(false);
    return bottom;
}

UI_TopBar& BuildTopBar(engine::GameObject& canvas)
{
    engine::Image& strip =
        ui::AddImage(canvas, "PANEL_TOP", Anchor::TOP_STRETCH, {0, 45}, {1280, 90}, STRIP_COLOUR);
    strip.raycastTarget = false;
    engine::GameObject& bar = strip.gameObject();
    UI_TopBar& top = bar.AddComponent<UI_TopBar>();

    engine::Button& avatar = ui::AddButton(bar, "ButtonAvatar", Anchor::LEFT, {55, 0}, {80, 80}, "");
    avatar.GetComponent<engine::Image>()->color = glm::vec4(1);
    top.imageAvatar = avatar.GetComponent<engine::Image>();
    ui::AddImage(bar, "ImageCoin", Anchor::LEFT, {130, 0}, {40, 40}, {1.0f, 0.8f, 0.1f, 1});
    top.textCoins = &ui::AddText(bar, "TextCoins", Anchor::LEFT, {260, 0}, {200, 60}, "0", 32.0f);
    top.buttonVideo = &ui::AddButton(bar, "ButtonVideo", Anchor::RIGHT, {-330, 0}, {180, 70}, "+50,000");
    top.moreButton = &ui::AddButton(bar, "ButtonMore", Anchor::RIGHT, {-170, 0}, {120, 70}, "更多");
    engine::Button& privacy = ui::AddButton(bar, "ButtonPrivacy", Anchor::RIGHT, {-55, 0}, {90, 70}, "隐私");

    ui::OnClick(*top.buttonVideo, top, &UI_TopBar::ButtonVideo);
    ui::OnClick(*top.moreButton, top, &UI_TopBar::Kefuy);
    ui::OnClick(privacy, top, &UI_TopBar::YinSi);
    return top;
}

void WirePanels(const MenuPanels& panels)
{
    ui::OnClick(*panels.bottom->buttonBuyCar, *panels.cars, &UI_CarSelection::Button_Buy_Clicked);

    // The avatar picture opens avatar selection as a popup over whatever panel is current; its close
    // button steps back like the bar's Back, which also puts the bar's buttons right for the panel below.
    const engine::Weak<engine::GameObject> popup(&panels.avatars->gameObject());
    ui::OnClick(*panels.top->imageAvatar->GetComponent<engine::Button>(), [popup] {
        UIManager* navigation = UIManager::instance.Get();
        if (navigation && popup && !popup->ActiveSelf()) {
            navigation->OpenPanel(popup.Get());
        }
    });
    engine::Button& close = ui::AddButton(panels.avatars->gameObject(), "ButtonClose",
                                          engine::Anchor::TOP_RIGHT, {-50, 45}, {70, 60}, "X");
    ui::OnClick(close, *panels.bottom, &UI_BottomBar::Button_Back_Clicked);
}

} // namespace content::menu

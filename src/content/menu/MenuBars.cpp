/*
 * Builds the two bars of the main menu. Both start from the same helper, which lays a strip along
 * the screen's edge with a fade and a thin line on its inner side. The bar's component is added
 * next, the buttons and texts are created and most are stored in its fields, and the clicks are
 * then bound to its methods. Positions are worked out from the bar's left or right end, so the two
 * groups move apart on a wider screen. What depends on the player, such as the price and the
 * avatar, starts as a placeholder.
 */
#include "content/menu/MenuPanels.h"
#include "content/menu/UiBuild.h"
#include "content/ui/Theme.h"

#include "engine/Engine.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_BottomBar.h"
#include "game/menu/UI_CarSelection.h"
#include "game/menu/UI_TopBar.h"

namespace content::menu {

namespace {

using engine::Anchor;
using ui::ButtonLook;
using ui::ButtonStyle;

// Both must stay above the button height: 88 leaves 6 free above and below in the top bar, and 10
// in the bottom one.
constexpr float TOP_HEIGHT = 100.0f, BOTTOM_HEIGHT = 108.0f;
constexpr float BAR_BUTTON = 88.0f; // height of every bar button
constexpr float EDGE = 14.0f;       // from the bar's ends to its outer buttons

// A bar spans the screen's width, so its end buttons sit at the screen's edges on any phone, and
// fades into the garage.
engine::GameObject& Bar(engine::GameObject& canvas, const std::string& name, float height, bool isTop)
{
    // Placed by its centre, half its height inward from the edge, with y growing downward: 50 for
    // the top bar and -54 for the bottom one.
    engine::Image& strip = ui::AddImage(canvas, name, isTop ? Anchor::TOP_STRETCH : Anchor::BOTTOM_STRETCH,
                                        {0, isTop ? height / 2 : -height / 2}, {1280, height}, theme::STRIP);
    // The strip takes no touches itself; the buttons on it have their own.
    strip.raycastTarget = false;
    engine::GameObject& bar = strip.gameObject();
    // The fade is 32 high and centred 16 beyond the bar's inner edge, so it begins where the strip
    // ends.
    engine::Image& fade = ui::AddPlate(bar, "Fade", isTop ? Anchor::BOTTOM_STRETCH : Anchor::TOP_STRETCH,
                                       {0, isTop ? 16.0f : -16.0f}, {1280, 32}, theme::STRIP, 0);
    ui::ShowPicture(fade, isTop ? "UI/fadeDown" : "UI/fadeUp");
    ui::AddPlate(bar, "Edge", isTop ? Anchor::BOTTOM_STRETCH : Anchor::TOP_STRETCH, {0, 0}, {1280, 2},
                 {1.0f, 1.0f, 1.0f, 0.07f}, 0);
    return bar;
}

// Left to right from x, each the given width: the centre of every button.
float Next(float& x, float width, float gap = 12.0f)
{
    // Returns the centre and moves x on past the button and its gap: from x = 118 a width of 160
    // gives 198 and leaves x at 290. The calls must therefore follow the order on screen.
    const float centre = x + width * 0.5f;
    x += width + gap;
    return centre;
}

} // namespace

UI_BottomBar& BuildBottomBar(engine::GameObject& canvas)
{
    engine::GameObject& bar = Bar(canvas, "PANEL_BOTTOM", BOTTOM_HEIGHT, false);
    UI_BottomBar& bottom = bar.AddComponent<UI_BottomBar>();
    // Both faces of the sound button are kept on the component; the button begins with the one for
    // sound on.
    bottom.spriteSoundOn = engine::Resources::LoadPicture("UI/soundOn");
    bottom.spriteSoundOff = engine::Resources::LoadPicture("UI/soundOff");

    // Back and Sound take turns at the left end: the bar never shows both.
    bottom.buttonBack = &ui::AddMenuButton(bar, "ButtonBack", Anchor::LEFT, {EDGE + 85, 0}, {170, BAR_BUTTON},
                                           {ButtonStyle::SECONDARY, "返回", "back"});
    // Spans 14 to 102, inside the 14 to 184 that Back takes. Back also reaches into Rate, which
    // begins at 118, so Back needs the space of both.
    engine::Button& sound = ui::AddMenuButton(bar, "ButtonSound", Anchor::LEFT, {EDGE + BAR_BUTTON / 2, 0},
                                              {BAR_BUTTON, BAR_BUTTON}, {ButtonStyle::SECONDARY});
    // Relies on AddMenuButton putting an Image on the button's own object. White leaves the
    // picture's colours as they are.
    engine::Image& soundFace = *sound.GetComponent<engine::Image>();
    soundFace.color = glm::vec4(1.0f);
    soundFace.cornerRadius = 0.0f; // the pictures are round buttons themselves
    soundFace.picture = bottom.spriteSoundOn;
    bottom.buttonSound = &sound;
    // Starts 16 past the sound button's right end, at 118. The three buttons that follow then span
    // 118 to 278, 290 to 500 and 512 to 692.
    float x = EDGE + BAR_BUTTON + 16.0f;
    bottom.buttonRate = &ui::AddMenuButton(bar, "ButtonRate", Anchor::LEFT, {Next(x, 160), 0},
                                           {160, BAR_BUTTON}, {ButtonStyle::SECONDARY, "评分", "star"});
    bottom.buttonMoreGames =
        &ui::AddMenuButton(bar, "ButtonMoreGames", Anchor::LEFT, {Next(x, 210), 0}, {210, BAR_BUTTON},
                           {ButtonStyle::SECONDARY, "更多游戏", "apps"});
    bottom.buttonLeaderboard =
        &ui::AddMenuButton(bar, "ButtonLeaderboard", Anchor::LEFT, {Next(x, 180), 0}, {180, BAR_BUTTON},
                           {ButtonStyle::SECONDARY, "排行榜", "leaderboard"});

    bottom.buttonRace = &ui::AddMenuButton(bar, "ButtonRace", Anchor::RIGHT, {-EDGE - 130, 0},
                                           {260, BAR_BUTTON}, {ButtonStyle::PRIMARY, "比赛", "flag", 36.0f});
    // Counted from the right end: the edge, the race button's 260, a gap of 14 and half its own
    // width. It reaches 518 inward, and the left group ends at 692, so a bar narrower than 1210
    // would make them overlap.
    engine::Button& buy = ui::AddMenuButton(bar, "ButtonBuyCar", Anchor::RIGHT, {-EDGE - 260 - 14 - 115, 0},
                                            {230, BAR_BUTTON}, {ButtonStyle::PRIMARY});
    engine::Image& coin =
        ui::AddImage(buy.gameObject(), "ImageCoin", Anchor::LEFT, {42, 0}, {46, 46}, glm::vec4(1));
    ui::ShowPicture(coin, "UI/coin");
    // The coin lies on top of the button and must not take the touch meant for it.
    coin.raycastTarget = false;
    // Empty until a price is written through textCarPrice. The shift of 30 makes the text start at
    // 70, just clear of the coin, which ends at 65.
    engine::Text& price =
        ui::AddText(buy.gameObject(), "TextPrice", Anchor::CENTER, {30, 0}, {150, 60}, "", 32.0f);
    price.isBold = true;
    bottom.buttonBuyCar = &buy;
    bottom.textCarPrice = &price;

    // Bound only after the fields above are filled, since the buttons are reached through them.
    ui::OnClick(*bottom.buttonBack, bottom, &UI_BottomBar::Button_Back_Clicked);
    ui::OnClick(*bottom.buttonSound, bottom, &UI_BottomBar::Button_Sound_Clicked);
    ui::OnClick(*bottom.buttonRate, bottom, &UI_BottomBar::Button_Rate_Clicked);
    ui::OnClick(*bottom.buttonMoreGames, bottom, &UI_BottomBar::Button_MoreGames_Clicked);
    ui::OnClick(*bottom.buttonLeaderboard, bottom, &UI_BottomBar::Button_Leaderboard_Clicked);
    ui::OnClick(*bottom.buttonRace, bottom, &UI_BottomBar::Button_Race_Clicked);
    bottom.buttonRace->isDefaultFocus = true; // Enter, Enter, Enter: car, level, race
    bottom.buttonBack->isCancel = true;
    // The menu opens on the main panel: no Back, and no Buy until a locked car is on display.
    bottom.buttonBack->gameObject().SetActive(false);
    bottom.buttonBuyCar->gameObject().SetActive(false);
    return bottom;
}

UI_TopBar& BuildTopBar(engine::GameObject& canvas)
{
    engine::GameObject& bar = Bar(canvas, "PANEL_TOP", TOP_HEIGHT, true);
    UI_TopBar& top = bar.AddComponent<UI_TopBar>();

    // The avatar is the button that opens avatar selection: a framed picture with an accent badge.
    engine::Button& avatar =
        ui::AddMenuButton(bar, "ButtonAvatar", Anchor::LEFT, {EDGE + 44, 0}, {BAR_BUTTON, BAR_BUTTON}, {});
    // The button's own image doubles as the avatar picture, so it is turned white here to lose the
    // button's tint.
    engine::Image& picture = *avatar.GetComponent<engine::Image>();
    picture.color = glm::vec4(1);
    picture.picture = nullptr; // the profile's avatar, filled in when the bar starts
    engine::Image& frame = ui::AddPlate(avatar.gameObject(), "Frame", Anchor::STRETCH, {-2, -2},
                                        {BAR_BUTTON, BAR_BUTTON}, {1, 1, 1, 0.9f}, 0);
    ui::ShowPicture(frame, "UI/avatarFrame");
    // A radius of half the side makes the badge a circle. The icon comes after it and at the same
    // spot, so it lies on top.
    ui::AddPlate(avatar.gameObject(), "Badge", Anchor::BOTTOM_RIGHT, {-4, -4}, {30, 30}, theme::ACCENT, 15);
    ui::AddIcon(avatar.gameObject(), "BadgeIcon", "more", Anchor::BOTTOM_RIGHT, {-4, -4}, {22, 22},
                theme::TEXT);
    top.imageAvatar = &picture;

    // The plate spans 118 to 348, and half its height as radius gives it round ends. The coin
    // takes 127 to 173 and the number 188 to 348, so a change of width here has to be carried into
    // both.
    ui::AddPlate(bar, "CoinPlate", Anchor::LEFT, {EDGE + BAR_BUTTON + 16 + 115, 0}, {230, 60},
                 {0.0f, 0.0f, 0.0f, 0.35f}, 30);
    engine::Image& coin = ui::AddImage(bar, "ImageCoin", Anchor::LEFT, {EDGE + BAR_BUTTON + 16 + 32, 0},
                                       {46, 46}, glm::vec4(1));
    ui::ShowPicture(coin, "UI/coin");
    coin.raycastTarget = false;
    engine::Text& coins = ui::AddHeadline(bar, "TextCoins", Anchor::LEFT, {EDGE + BAR_BUTTON + 16 + 150, 0},
                                          {160, 60}, "0", 34.0f, theme::TEXT);
    // Left alignment keeps the first digit beside the coin as the number grows.
    coins.alignment = engine::TextAlign::LEFT;
    top.textCoins = &coins;

    // Used here only to bind its click, so unlike the other buttons it is not stored on the
    // component.
    engine::Button& privacy =
        ui::AddMenuButton(bar, "ButtonPrivacy", Anchor::RIGHT, {-EDGE - 45, 0}, {90, BAR_BUTTON},
                          {ButtonStyle::SECONDARY, "隐私", "privacy"});
    top.moreButton = &ui::AddMenuButton(bar, "ButtonMore", Anchor::RIGHT, {-EDGE - 90 - 12 - 45, 0},
                                        {90, BAR_BUTTON}, {ButtonStyle::SECONDARY, "更多", "more"});
    // Third from the right: two buttons of 90 with their gaps of 12 come first, then half its own
    // width. It spans 218 to 458 from the right end, 12 clear of the button beside it.
    top.buttonVideo =
        &ui::AddMenuButton(bar, "ButtonVideo", Anchor::RIGHT, {-EDGE - 2 * (90 + 12) - 120, 0},
                           {240, BAR_BUTTON}, {ButtonStyle::PRIMARY, "+50,000", "video", 32.0f});

    ui::OnClick(*top.buttonVideo, top, &UI_TopBar::ButtonVideo);
    ui::OnClick(*top.moreButton, top, &UI_TopBar::Kefuy);
    ui::OnClick(privacy, top, &UI_TopBar::YinSi);
    return top;
}

} // namespace content::menu

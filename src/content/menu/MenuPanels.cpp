/*
 * Builds the menu's panels in code and joins their controls to the components that run them. A
 * builder makes a tree of objects under the canvas, adds the component that drives it, and hands
 * that component pointers to the texts, images and objects it works on, while buttons are bound
 * straight to its methods. The panels are left inactive, for the navigation to open. Offsets are
 * in reference pixels of a 1280 by 720 canvas, with y growing downward, and give the centre of a
 * rect relative to its anchor. WirePanels comes last, since it joins controls across panels that
 * must already exist.
 */
#include "content/menu/MenuPanels.h"
#include "content/menu/UiBuild.h"
#include "content/ui/Appear.h"
#include "content/ui/Theme.h"

#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/GridLayout.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_BottomBar.h"
#include "game/menu/UI_CarSelection.h"
#include "game/menu/UI_LevelSelection.h"
#include "game/menu/UI_MainPanel.h"
#include "game/menu/UI_Notice.h"
#include "game/menu/UI_TopBar.h"

namespace content::menu {

namespace {

using engine::Anchor;
using ui::ButtonStyle;

// The room between the two bars: 100 reference pixels at the top, 108 at the foot.
constexpr float MIDDLE_Y = -4.0f;

// A stack panel: fills the canvas, starts inactive (the navigation opens it) and takes no pointer
// itself, so the garage and the bars stay reachable around its controls. It fades in as it opens.
engine::GameObject& StackPanel(engine::GameObject& canvas, const std::string& name)
{
    // The 1280 by 720 size matches the reference canvas. Callers add their controls after this
    // function returns, so the whole tree is put together while its root is already switched off.
    engine::GameObject& panel = ui::Node(canvas, name, Anchor::STRETCH, {0, 0}, {1280, 720});
    panel.AddComponent<engine::UiGroup>();
    Appear& appear = panel.AddComponent<Appear>();
    appear.duration = 0.2f;
    appear.slideFrom = {0.0f, 14.0f};
    panel.SetActive(false);
    return panel;
}

// A heading in bold with the accent stripe under it.
engine::Text& Heading(engine::GameObject& parent, const std::string& name, glm::vec2 at, float width,
                      const std::string& text, float fontSize)
{
    // The text box is 1.4 times the font size high and centred on the given point, so its lower
    // edge lies 0.7 font sizes down. The stripe's centre at 0.85 font sizes clears it: with size
    // 44 at y 50 the box ends at 80.8 and the 8 pixel stripe starts at 83.4.
    engine::Text& heading =
        ui::AddHeadline(parent, name, Anchor::TOP, at, {width, fontSize * 1.4f}, text, fontSize, theme::TEXT);
    engine::Image& stripe = ui::AddPlate(parent, name + "Stripe", Anchor::TOP,
                                         at + glm::vec2(0, fontSize * 0.85f), {180, 8}, glm::vec4(1), 0);
    ui::ShowPicture(stripe, "UI/stripe");
    return heading;
}

// A round arrow at a side of the screen, for browsing.
engine::Button& Arrow(engine::GameObject& panel, const std::string& name, bool isLeft)
{
    // The offset's sign follows the anchor, so both arrows move inward from their own edge: a
    // centre at 80 and a width of 100 leave 30 pixels free. MIDDLE_Y is half the difference of the
    // two bars, (100 - 108) / 2 = -4, which centres the arrow between them.
    engine::Button& arrow = ui::AddMenuButton(panel, name, isLeft ? Anchor::LEFT : Anchor::RIGHT,
                                              {isLeft ? 80.0f : -80.0f, MIDDLE_Y}, {100, 100},
                                              {ButtonStyle::SECONDARY, "", isLeft ? "left" : "right"});
    // Half of the 100 pixel side turns the square into a circle; a change of the button's size has
    // to change this too.
    arrow.GetComponent<engine::Image>()->cornerRadius = 50.0f;
    return arrow;
}

// Lays out one line of the statistics card, label to the left and bar to the right, and returns
// the bar so that the caller can hand it to its component. Object names are built from the given
// name, so two rows of one card need different names.
engine::Image& RatingBar(engine::GameObject& card, const std::string& name, const std::string& label, int row)
{
    // Rows are 36 pixels apart, starting below the card's title: row 0 sits at 62 and row 3 at
    // 170, which still fits the 196 pixel card. A fifth row would need a taller card.
    const float y = 62.0f + row * 36.0f;
    // Room for the label in either language ("Top speed"), the bar after it.
    engine::Text& text =
        ui::AddText(card, "Label" + name, Anchor::TOP_LEFT, {70, y}, {108, 30}, label, 22.0f);
    text.color = theme::TEXT_SOFT;
    text.alignment = engine::TextAlign::LEFT;
    // The darker track takes the same rect as the bar and is added before it, so it shows where
    // the bar does not cover it. The label ends at 70 + 54 = 124 and the track starts at 222 - 95
    // = 127, so a longer label has no room to grow.
    ui::AddPlate(card, "Back" + name, Anchor::TOP_LEFT, {222, y}, {190, 14}, theme::TRACK, 7);
    engine::Image& bar = ui::AddPlate(card, name, Anchor::TOP_LEFT, {222, y}, {190, 14}, theme::NITRO, 7);
    ui::ShowPicture(bar, "UI/face");
    return bar;
}

// A rounded card that only decorates, with a small heading in its top left corner.
engine::GameObject& Card(engine::GameObject& parent, const std::string& name, Anchor anchor, glm::vec2 at,
                         glm::vec2 size, const std::string& title)
{
    // Callers place their rows from this card's top left corner, so moving the card takes its
    // contents along.
    engine::Image& card = ui::AddPlate(parent, name, anchor, at, size, {0.05f, 0.07f, 0.11f, 0.78f}, 18);
    // The box is centred on half the card's width and is 36 pixels narrower, which puts the left
    // edge of the title 18 pixels inside the card whatever its size.
    engine::Text& heading = ui::AddText(card.gameObject(), "Title", Anchor::TOP_LEFT, {size.x * 0.5f, 24},
                                        {size.x - 36, 30}, title, 20);
    heading.color = theme::GOLD;
    heading.isBold = true;
    heading.alignment = engine::TextAlign::LEFT;
    return card.gameObject();
}

} // namespace

// Lays out the title column at the left, the key help at the foot and the panel's buttons. The
// garage is kept by pointer in the component, so it has to outlive the panel.
UI_MainPanel& BuildMainPanel(engine::GameObject& canvas, GI_Garage& garage)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_MAIN");
    // Everything in this column shares the left edge x = 30, although the offsets differ, because
    // they name centres: 250 - 440 / 2 for the texts, 160 - 260 / 2 for the stripe and 140 - 220 /
    // 2 for the buttons. A new width needs a new offset to keep the edge.
    engine::Text& title = ui::AddHeadline(panel, "TextTitle", Anchor::TOP_LEFT, {250, 150}, {440, 84},
                                          "GRIDLIGHT", 66.0f, theme::TEXT);
    title.alignment = engine::TextAlign::LEFT;
    engine::Image& stripe =
        ui::AddPlate(panel, "TitleStripe", Anchor::TOP_LEFT, {160, 196}, {260, 10}, glm::vec4(1), 0);
    ui::ShowPicture(stripe, "UI/stripe");
    engine::Text& motto = ui::AddText(panel, "TextMotto", Anchor::TOP_LEFT, {250, 226}, {440, 34},
                                      "五十关 · 十辆赛车 · 八条赛道", 22.0f);
    motto.alignment = engine::TextAlign::LEFT;
    motto.color = theme::TEXT_SOFT;
    motto.effect = engine::TextEffect::OUTLINE;
    motto.effectColor = theme::OUTLINE;
    // The menu without a pointer; the race's own keys are on its pause panel.
    engine::Text& keys = ui::AddText(panel, "TextKeys", Anchor::BOTTOM, {0, -150}, {1000, 30},
                                     "方向键/十字键 选择    Enter/A 确定    Esc/B 返回", 20.0f);
    keys.color = theme::TEXT_SOFT;
    keys.effect = engine::TextEffect::OUTLINE;
    keys.effectColor = theme::OUTLINE;
    UI_MainPanel& main = panel.AddComponent<UI_MainPanel>();
    main.GIGarage = &garage;
    // Created empty and handed to the component through textProgress, so the wording is not
    // decided here.
    engine::Text& progress =
        ui::AddText(panel, "TextProgress", Anchor::TOP_LEFT, {250, 262}, {440, 32}, "", 22.0f);
    progress.alignment = engine::TextAlign::LEFT;
    progress.color = theme::GOLD;
    progress.effect = engine::TextEffect::OUTLINE;
    progress.effectColor = theme::OUTLINE;
    main.textProgress = &progress;
    // The click is bound to a method of the component, so the component has to be added to the
    // panel before the buttons are made.
    ui::OnClick(ui::AddMenuButton(panel, "ButtonSettings", Anchor::TOP_LEFT, {140, 330}, {220, 70},
                                  {ButtonStyle::SECONDARY, "设置", "gear"}),
                main, &UI_MainPanel::ButtonSettings);
#ifndef __EMSCRIPTEN__
    // A page is left by its browser; a desktop game has its own way out.
    ui::OnClick(ui::AddMenuButton(panel, "ButtonQuit", Anchor::TOP_LEFT, {140, 412}, {220, 70},
                                  {ButtonStyle::SECONDARY, "退出", "exit"}),
                main, &UI_MainPanel::ButtonQuit);
#endif
    return main;
}

// Splits the notice in two: the area stays active and carries the component, while the plate
// inside it is what appears and disappears. Hiding the area instead would switch off the object
// that UI_Notice itself sits on.
void BuildNotice(engine::GameObject& canvas)
{
    // Centred 160 pixels down and 96 high, the area begins at 112 and so clears the 100 pixel top
    // bar.
    engine::GameObject& area = ui::Node(canvas, "Notice", Anchor::TOP, {0, 160}, {900, 96});
    UI_Notice& notice = area.AddComponent<UI_Notice>();
    engine::Image& plate =
        ui::AddPlate(area, "Plate", Anchor::STRETCH, {0, 0}, {900, 96}, {0.03f, 0.04f, 0.07f, 0.88f}, 20);
    // A child of the plate, so it is hidden and shown together with it; the box leaves 30 pixels
    // free at either side.
    engine::Text& text =
        ui::AddText(plate.gameObject(), "Text", Anchor::CENTER, {0, 0}, {840, 84}, "", 24.0f);
    text.color = theme::TEXT;
    plate.gameObject().AddComponent<engine::UiGroup>();
    Appear& appear = plate.gameObject().AddComponent<Appear>();
    appear.slideFrom = {0.0f, -20.0f};
    // Switched off after its group and its Appear are in place, so the notice is hidden until its
    // plate is activated.
    plate.gameObject().SetActive(false);
    notice.plate = &plate.gameObject();
    notice.text = &text;
}

// Puts the car's name and lock badge at the top, its ratings at the lower left and the browsing
// arrows at the sides; the middle is left open for the car in the garage behind.
UI_CarSelection& BuildCarSelectionPanel(engine::GameObject& canvas, GI_Garage& garage)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_CARSELECTION");
    UI_CarSelection& cars = panel.AddComponent<UI_CarSelection>();
    cars.GIGarage = &garage;
    // The pointer is copied now, so the garage must have its carsParent before this panel is
    // built; a later change in the garage would not reach the panel.
    cars.carsParent = garage.carsParent;
    cars.textNameOfCar = &Heading(panel, "TextNameOfCar", {0, 148}, 600, "", 50.0f);
    engine::Image& locked =
        ui::AddPlate(panel, "ImageLocked", Anchor::TOP, {0, 232}, {64, 64}, glm::vec4(1), 0);
    ui::ShowPicture(locked, "UI/lockBadge");
    cars.imageLocked = &locked;

    // The card's left edge is at 200 - 340 / 2 = 30, in line with the arrow above it, and its
    // lower edge is 222 - 98 = 124 pixels above the foot, clear of the 108 pixel bottom bar.
    engine::GameObject& stats = Card(panel, "Stats", Anchor::BOTTOM_LEFT, {200, -222}, {340, 196}, "性能");
    cars.imageTopSpeed = &RatingBar(stats, "ImageTopSpeed", "极速", 0);
    cars.imageNitro = &RatingBar(stats, "ImageNitro", "氮气", 1);
    cars.imageHandling = &RatingBar(stats, "ImageHandling", "操控", 2);
    cars.imageBrakes = &RatingBar(stats, "ImageBrakes", "刹车", 3);
    ui::OnClick(Arrow(panel, "ButtonPrevious", true), cars, &UI_CarSelection::PreviousCar);
    ui::OnClick(Arrow(panel, "ButtonNext", false), cars, &UI_CarSelection::NextCar);

    // Opened by a purchase without the coins, over a dimmed screen; its own button closes it.
    engine::GameObject& noMoney =
        ui::AddBox(panel, "NoMoneyPanel", Anchor::CENTER, {0, MIDDLE_Y}, {520, 290}, true, true);
    engine::Image& coin = ui::AddImage(noMoney, "ImageCoin", Anchor::TOP, {0, 58}, {64, 64}, glm::vec4(1));
    ui::ShowPicture(coin, "UI/coin");
    coin.raycastTarget = false;
    ui::AddHeadline(noMoney, "Text", Anchor::TOP, {0, 124}, {480, 56}, "金币不足", 38.0f, theme::TEXT);
    engine::Button& close = ui::AddMenuButton(noMoney, "ButtonClose", Anchor::BOTTOM, {0, -62}, {220, 88},
                                              {ButtonStyle::PRIMARY, "OK"});
    close.isCancel = true;
    // The click handler holds a weak handle and tests it before use, so it neither keeps the box
    // alive nor reaches into a destroyed one.
    const engine::Weak<engine::GameObject> noMoneyHandle(&noMoney);
    ui::OnClick(close, [noMoneyHandle] {
        if (noMoneyHandle) {
            noMoneyHandle->SetActive(false);
        }
    });
    Appear& appear = noMoney.AddComponent<Appear>();
    appear.slideFrom = {0.0f, 30.0f};
    appear.scaleFrom = 0.92f;
    // The box is a child of the panel with an active state of its own, so it stays closed when the
    // panel opens.
    noMoney.SetActive(false);
    cars.noMoneyPanel = &noMoney;
    return cars;
}

// Builds a dark backdrop, a central card with the track picture and the level's facts, and an
// arrow at either side. Texts that depend on the level are created empty and passed to the
// component, while fixed labels are written here.
UI_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_LEVELSELECTION");
    engine::Image& shade =
        ui::AddPlate(panel, "Shade", Anchor::STRETCH, {0, 0}, {1280, 720}, glm::vec4(1), 0);
    ui::ShowPicture(shade, "UI/vignette");
    UI_LevelSelection& levels = panel.AddComponent<UI_LevelSelection>();

    engine::GameObject& card = ui::AddBox(panel, "Card", Anchor::CENTER, {0, MIDDLE_Y}, {880, 470}, false);
    levels.textTitle = &Heading(card, "TextTitle", {0, 50}, 600, "", 44.0f);

    // The track picture in a light frame, with the lock's veil over it while the level is locked.
    const glm::vec2 trackAt{36 + 240, 28}, trackSize{480, 270};
    // Six pixels larger than the picture and on the same centre, the frame shows as a rim 3 pixels
    // wide; its corner radius of 17 is the picture's 14 plus that rim.
    ui::AddPlate(card, "TrackFrame", Anchor::LEFT, trackAt, trackSize + 6.0f, {1, 1, 1, 0.14f}, 17);
    engine::Image& track =
        ui::AddPlate(card, "ImageTrack", Anchor::LEFT, trackAt, trackSize, glm::vec4(1), 14);
    levels.imageTrack = &track;
    engine::Image& veil =
        ui::AddPlate(card, "ImageLocked", Anchor::LEFT, trackAt, trackSize, {0.02f, 0.03f, 0.06f, 0.62f}, 14);
    engine::Image& padlock =
        ui::AddPlate(veil.gameObject(), "Badge", Anchor::CENTER, {0, 0}, {96, 96}, glm::vec4(1), 0);
    ui::ShowPicture(padlock, "UI/lockBadge");
    // Moves the badge up from the centre to make room for the text: it now spans -66 to 30 around
    // the middle, and the text below it spans 38 to 78.
    padlock.gameObject().GetComponent<engine::RectTransform>()->offset = {0, -18};
    ui::AddHeadline(veil.gameObject(), "Text", Anchor::CENTER, {0, 58}, {440, 40}, "赢下前一关即可解锁",
                    24.0f, theme::TEXT);
    // The badge and the text are children of the veil, so switching this one object shows or hides
    // the whole lock.
    levels.imageLocked = &veil.gameObject();

    // The level's facts in a column beside the picture, each line from the column's left edge.
    constexpr float LEFT = 548.0f, WIDTH = 300.0f;
    // Turns the column's left edge into the centre that AddText expects: 548 + 300 / 2 = 698. It
    // returns the label so that the caller can colour it or keep a pointer to it.
    auto line = [&](const std::string& name, float y, const std::string& text,
                    float fontSize) -> engine::Text& {
        engine::Text& label = ui::AddText(card, name, Anchor::TOP_LEFT, {LEFT + WIDTH / 2, y},
                                          {WIDTH, fontSize * 1.5f}, text, fontSize);
        label.alignment = engine::TextAlign::LEFT;
        return label;
    };
    line("LabelReward", 134, "奖励", 22.0f).color = theme::TEXT_SOFT;
    engine::Image& coin =
        ui::AddImage(card, "ImageCoin", Anchor::TOP_LEFT, {LEFT + 22, 180}, {44, 44}, glm::vec4(1));
    ui::ShowPicture(coin, "UI/coin");
    coin.raycastTarget = false;
    // The coin covers 548 to 592 and this text starts at 548 + 176 - 120 = 604, which leaves a gap
    // of 12 pixels.
    levels.textReward = &ui::AddHeadline(card, "TextReward", Anchor::TOP_LEFT, {LEFT + 56 + 120, 180},
                                         {240, 56}, "", 40.0f, theme::GOLD);
    levels.textReward->alignment = engine::TextAlign::LEFT;
    levels.textOpponents = &line("TextOpponents", 246, "", 28.0f);
    levels.textTotalLaps = &line("TextTotalLaps", 292, "", 28.0f);
    levels.textCar = &line("TextCar", 424, "", 26.0f);
    levels.textCar->color = theme::GOLD;
    // Uses the picture's centre and width, so the records line up under it from 36 to 516.
    engine::Text& records =
        ui::AddText(card, "TextRecords", Anchor::TOP_LEFT, {36 + 240, 426}, {480, 64}, "", 22.0f);
    records.color = theme::TEXT_SOFT;
    levels.textRecords = &records;
    // Position comes from y and not from the order of creation: this label at 344 and its bar at
    // 380 stand above the car's line at 424, which was made earlier.
    line("LabelDifficulty", 344, "难度", 22.0f).color = theme::TEXT_SOFT;
    ui::AddPlate(card, "BackDifficulty", Anchor::TOP_LEFT, {LEFT + 130, 380}, {260, 16}, theme::TRACK, 8);
    engine::Image& difficulty = ui::AddPlate(card, "ImageDifficultyBar", Anchor::TOP_LEFT, {LEFT + 130, 380},
                                             {260, 16}, {0.95f, 0.3f, 0.42f, 1}, 8);
    ui::ShowPicture(difficulty, "UI/face");
    levels.imageDifficultyBar = &difficulty;

    ui::OnClick(Arrow(panel, "ButtonPrevious", true), levels, &UI_LevelSelection::PreviousLevel);
    ui::OnClick(Arrow(panel, "ButtonNext", false), levels, &UI_LevelSelection::NextLevel);
    return levels;
}

namespace {

// The template item of the avatar grid: picture, lock status with price, and a button.
engine::GameObject& BuildAvatarTemplate(engine::GameObject& container)
{
    // The pattern for one avatar cell. The price hangs below the status image, so hiding the
    // status hides the price as well.
    engine::Image& picture =
        ui::AddImage(container, "ItemAvatar", Anchor::TOP_LEFT, {0, 0}, {90, 90}, glm::vec4(1));
    picture.cornerRadius = 14.0f;
    engine::GameObject& item = picture.gameObject();
    item.AddComponent<engine::Button>();
    engine::Image& status =
        ui::AddPlate(item, "Image_Status", Anchor::STRETCH, {0, 0}, {90, 90}, glm::vec4(1), 0);
    engine::Text& price =
        ui::AddText(status.gameObject(), "Text_Price", Anchor::BOTTOM, {0, -15}, {90, 24}, "", 18.0f);
    price.isBold = true;
    price.color = theme::GOLD;
    // The pattern itself stays inactive, so it does not show up as a cell of its own.
    item.SetActive(false);
    return item;
}

} // namespace

UI_AvatarSelection& BuildAvatarSelectionPanel(engine::GameObject& canvas)
{
    // A popup between the two bars over a dimmed screen; its box shields the panels under it.
    engine::GameObject& panel =
        ui::AddBox(canvas, "PANEL_AVATARSELECTION", Anchor::CENTER, {0, MIDDLE_Y}, {1100, 400}, true, true);
    Appear& appear = panel.AddComponent<Appear>();
    appear.slideFrom = {0.0f, 36.0f};
    appear.scaleFrom = 0.94f;
    panel.SetActive(false);
    Heading(panel, "TextTitle", {0, 52}, 600, "选择头像", 38.0f);

    // UI objects in the grid keep their transform in canvas pixels (x right, y up) so that the marker
    // can glide in world positions: the grid sits at its rect's top left.
    engine::GameObject& grid = ui::Node(panel, "Grid", Anchor::CENTER, {0, 40}, {1020, 210});
    // The rect depends on the parents, so it is read once the grid hangs in the panel. It measures
    // y downward while the transform measures it upward, hence the minus: on a 1280 by 720 canvas
    // the grid's corner is at (130, 291) and the position becomes (130, -291).
    const engine::UiRect gridRect = grid.GetComponent<engine::RectTransform>()->CanvasRect();
    grid.transform().localPosition = {gridRect.x, -gridRect.y, 0.0f};
    engine::GameObject& container = ui::Node(grid, "Container", Anchor::STRETCH, {0, 0}, {1020, 210});
    container.AddComponent<GridLayout>();

    UI_AvatarSelection& avatars = panel.AddComponent<UI_AvatarSelection>();
    avatars.itemAvatar = &BuildAvatarTemplate(container);
    avatars.imageAvatarLocked = engine::Resources::LoadPicture("UI/lock");
    avatars.imageAvatarSelected = engine::Resources::LoadPicture("UI/selected");
    // Eight pixels larger than a cell, so it shows 4 pixels around it. It hangs in the grid and
    // not in the container, which keeps it out of the children of the object that GridLayout sits
    // on.
    engine::Image& marker =
        ui::AddPlate(grid, "ImageSelected", Anchor::TOP_LEFT, {0, 0}, {98, 98}, glm::vec4(1), 0);
    marker.picture = avatars.imageAvatarSelected;
    marker.gameObject().AddComponent<RectFollowsTransform>();
    marker.gameObject().SetActive(false);
    avatars.imageSelected = &marker.gameObject();
    return avatars;
}

// Call this once the cars, avatars, bottom and top entries are set, along with the bar's buy
// button and the avatar image with its Button: they are used without a null check.
void WirePanels(const MenuPanels& panels)
{
    ui::OnClick(*panels.bottom->buttonBuyCar, *panels.cars, &UI_CarSelection::Button_Buy_Clicked);

    // The avatar picture opens avatar selection as a popup over whatever panel is current; its close
    // button steps back like the bar's Back, which also puts the bar's buttons right for the panel below.
    const engine::Weak<engine::GameObject> popup(&panels.avatars->gameObject());
    // Navigation is looked up at the click and not stored, and the popup is held weakly. The
    // ActiveSelf test ignores a click while the popup is open, so it is not opened a second time
    // on top of itself.
    ui::OnClick(*panels.top->imageAvatar->GetComponent<engine::Button>(), [popup] {
        UIManager* navigation = UIManager::instance.Get();
        if (navigation && popup && !popup->ActiveSelf()) {
            navigation->OpenPanel(popup.Get());
        }
    });
    // Made here and not with the rest of the popup because its click goes to the bottom bar, which
    // the popup's builder is not given.
    engine::Button& close = ui::AddMenuButton(panels.avatars->gameObject(), "ButtonClose", Anchor::TOP_RIGHT,
                                              {-58, 58}, {88, 88}, {ButtonStyle::SECONDARY, "", "close"});
    close.GetComponent<engine::Image>()->cornerRadius = 44.0f;
    ui::OnClick(close, *panels.bottom, &UI_BottomBar::Button_Back_Clicked);
    close.isCancel = true;
}

} // namespace content::menu

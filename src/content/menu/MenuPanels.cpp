#include "content/menu/MenuPanels.h"
#include "content/menu/UiBuild.h"

#include "engine/core/Engine.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/GridLayout.h"
#include "game/menu/UI_AvatarSelection.h"
#include "game/menu/UI_CarSelection.h"
#include "game/menu/UI_LevelSelection.h"
#include "game/menu/UI_MainPanel.h"

namespace content::menu {

namespace {

using engine::Anchor;

const glm::vec4 PANEL_COLOUR{0.08f, 0.1f, 0.14f, 0.92f};
const glm::vec4 BAR_COLOUR{0.95f, 0.75f, 0.1f, 1.0f};

// A stack panel: fills the canvas, starts inactive (the navigation opens it) and takes no pointer
// itself, so the garage and the bars stay reachable around its controls.
engine::GameObject& StackPanel(engine::GameObject& canvas, const std::string& name)
{
    engine::GameObject& panel = ui::Node(canvas, name, Anchor::STRETCH, {0, 0}, {1280, 720});
    panel.SetActive(false);
    return panel;
}

engine::Image& RatingBar(engine::GameObject& parent, const std::string& name, const std::string& label,
                         int row)
{
    const glm::vec2 at{200.0f, -200.0f + row * 40.0f};
    ui::AddText(parent, "Label" + name, Anchor::BOTTOM_LEFT, at - glm::vec2(150, 0), {140, 30}, label, 22.0f)
        .alignment = engine::TextAlign::RIGHT;
    ui::AddImage(parent, "Back" + name, Anchor::BOTTOM_LEFT, at + glm::vec2(80, 0), {160, 20},
                 {0.2f, 0.2f, 0.2f, 1});
    engine::Image& bar =
        ui::AddImage(parent, name, Anchor::BOTTOM_LEFT, at + glm::vec2(80, 0), {160, 20}, BAR_COLOUR);
    bar.raycastTarget = false;
    return bar;
}

} // namespace

UI_MainPanel& BuildMainPanel(engine::GameObject& canvas, GI_Garage& garage)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_MAIN");
    ui::AddText(panel, "TextTitle", Anchor::TOP, {0, 140}, {700, 80}, "GRIDLIGHT", 60.0f);
    // The menu without a pointer; the race's own keys are on its pause panel.
    ui::AddText(panel, "TextKeys", Anchor::BOTTOM, {0, -125}, {1000, 30},
                "方向键/十字键 选择    Enter/A 确定    Esc/B 返回", 20.0f);
    UI_MainPanel& main = panel.AddComponent<UI_MainPanel>();
    main.GIGarage = &garage;
    return main;
}

UI_CarSelection& BuildCarSelectionPanel(engine::GameObject& canvas, GI_Garage& garage)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_CARSELECTION");
    UI_CarSelection& cars = panel.AddComponent<UI_CarSelection>();
    cars.GIGarage = &garage;
    cars.carsParent = garage.carsParent;
    cars.textNameOfCar = &ui::AddText(panel, "TextNameOfCar", Anchor::TOP, {0, 130}, {600, 60}, "", 44.0f);
    engine::Image& locked =
        ui::AddImage(panel, "ImageLocked", Anchor::CENTER, {0, -60}, {110, 110}, glm::vec4(1));
    locked.picture = engine::Resources::LoadPicture("UI/lock");
    locked.raycastTarget = false;
    cars.imageLocked = &locked;
    cars.imageTopSpeed = &RatingBar(panel, "ImageTopSpeed", "极速", 0);
    cars.imageNitro = &RatingBar(panel, "ImageNitro", "氮气", 1);
    cars.imageHandling = &RatingBar(panel, "ImageHandling", "操控", 2);
    cars.imageBrakes = &RatingBar(panel, "ImageBrakes", "刹车", 3);
    ui::OnClick(ui::AddButton(panel, "ButtonPrevious", Anchor::LEFT, {80, 0}, {100, 100}, "<"), cars,
                &UI_CarSelection::PreviousCar);
    ui::OnClick(ui::AddButton(panel, "ButtonNext", Anchor::RIGHT, {-80, 0}, {100, 100}, ">"), cars,
                &UI_CarSelection::NextCar);

    // Opened by a purchase without the coins; its own button closes it.
    engine::Image& noMoney =
        ui::AddImage(panel, "NoMoneyPanel", Anchor::CENTER, {0, 0}, {520, 260}, PANEL_COLOUR);
    engine::GameObject& noMoneyObject = noMoney.gameObject();
    ui::AddText(noMoneyObject, "Text", Anchor::TOP, {0, 70}, {480, 60}, "金币不足", 36.0f);
    engine::Button& close =
        ui::AddButton(noMoneyObject, "ButtonClose", Anchor::BOTTOM, {0, -55}, {200, 70}, "OK");
    close.isCancel = true;
    const engine::Weak<engine::GameObject> noMoneyHandle(&noMoneyObject);
    ui::OnClick(close, [noMoneyHandle] {
        if (noMoneyHandle) {
            noMoneyHandle->SetActive(false);
        }
    });
    noMoneyObject.SetActive(false);
    cars.noMoneyPanel = &noMoneyObject;
    return cars;
}

UI_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas)
{
    engine::GameObject& panel = StackPanel(canvas, "PANEL_LEVELSELECTION");
    UI_LevelSelection& levels = panel.AddComponent<UI_LevelSelection>();
    levels.textTitle = &ui::AddText(panel, "TextTitle", Anchor::TOP, {0, 130}, {600, 60}, "", 44.0f);
    engine::Image& track =
        ui::AddImage(panel, "ImageTrack", Anchor::CENTER, {0, -20}, {480, 270}, glm::vec4(1));
    track.raycastTarget = false;
    levels.imageTrack = &track;
    engine::Image& locked =
        ui::AddImage(panel, "ImageLocked", Anchor::CENTER, {0, -20}, {110, 110}, glm::vec4(1));
    locked.picture = engine::Resources::LoadPicture("UI/lock");
    locked.raycastTarget = false;
    levels.imageLocked = &locked.gameObject();
    levels.textReward = &ui::AddText(panel, "TextReward", Anchor::RIGHT, {-190, -80}, {260, 40}, "");
    levels.textOpponents = &ui::AddText(panel, "TextOpponents", Anchor::RIGHT, {-190, -20}, {260, 40}, "");
    levels.textTotalLaps = &ui::AddText(panel, "TextTotalLaps", Anchor::RIGHT, {-190, 40}, {260, 40}, "");
    ui::AddImage(panel, "BackDifficulty", Anchor::BOTTOM, {0, -150}, {400, 22}, {0.2f, 0.2f, 0.2f, 1});
    engine::Image& difficulty = ui::AddImage(panel, "ImageDifficultyBar", Anchor::BOTTOM, {0, -150},
                                             {400, 22}, {0.9f, 0.25f, 0.2f, 1});
    difficulty.raycastTarget = false;
    levels.imageDifficultyBar = &difficulty;
    ui::OnClick(ui::AddButton(panel, "ButtonPrevious", Anchor::LEFT, {80, 0}, {100, 100}, "<"), levels,
                &UI_LevelSelection::PreviousLevel);
    ui::OnClick(ui::AddButton(panel, "ButtonNext", Anchor::RIGHT, {-80, 0}, {100, 100}, ">"), levels,
                &UI_LevelSelection::NextLevel);
    return levels;
}

namespace {

// The template item of the avatar grid: picture, lock status with price, and a button.
engine::GameObject& BuildAvatarTemplate(engine::GameObject& container)
{
    engine::Image& picture =
        ui::AddImage(container, "ItemAvatar", Anchor::TOP_LEFT, {0, 0}, {90, 90}, glm::vec4(1));
    engine::GameObject& item = picture.gameObject();
    item.AddComponent<engine::Button>();
    engine::Image& status =
        ui::AddImage(item, "Image_Status", Anchor::STRETCH, {0, 0}, {90, 90}, glm::vec4(1));
    status.raycastTarget = false;
    ui::AddText(status.gameObject(), "Text_Price", Anchor::BOTTOM, {0, -12}, {90, 24}, "", 18.0f);
    item.SetActive(false);
    return item;
}

} // namespace

UI_AvatarSelection& BuildAvatarSelectionPanel(engine::GameObject& canvas)
{
    // A popup between the two bars; its background shields the panels under it.
    engine::Image& background =
        ui::AddImage(canvas, "PANEL_AVATARSELECTION", Anchor::CENTER, {0, -5}, {1100, 500}, PANEL_COLOUR);
    engine::GameObject& panel = background.gameObject();
    panel.SetActive(false);
    ui::AddText(panel, "TextTitle", Anchor::TOP, {0, 45}, {600, 50}, "选择头像", 36.0f);

    // UI objects in the grid keep their transform in canvas pixels (x right, y up) so that the marker
    // can glide in world positions: the grid sits at its rect's top left.
    engine::GameObject& grid = ui::Node(panel, "Grid", Anchor::CENTER, {0, 20}, {1020, 210});
    const engine::UiRect gridRect = grid.GetComponent<engine::RectTransform>()->CanvasRect();
    grid.transform().localPosition = {gridRect.x, -gridRect.y, 0.0f};
    engine::GameObject& container = ui::Node(grid, "Container", Anchor::STRETCH, {0, 0}, {1020, 210});
    container.AddComponent<GridLayout>();

    UI_AvatarSelection& avatars = panel.AddComponent<UI_AvatarSelection>();
    avatars.itemAvatar = &BuildAvatarTemplate(container);
    avatars.imageAvatarLocked = engine::Resources::LoadPicture("UI/lock");
    avatars.imageAvatarSelected = engine::Resources::LoadPicture("UI/selected");
    engine::Image& marker =
        ui::AddImage(grid, "ImageSelected", Anchor::TOP_LEFT, {0, 0}, {98, 98}, glm::vec4(1));
    marker.picture = avatars.imageAvatarSelected;
    marker.raycastTarget = false;
    marker.gameObject().AddComponent<RectFollowsTransform>();
    marker.gameObject().SetActive(false);
    avatars.imageSelected = &marker.gameObject();
    return avatars;
}

} // namespace content::menu

#include "content/Scenes.h"
#include "content/menu/GarageStage.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/UiBuild.h"
#include "content/ui/SettingsPanelLayout.h"
#include "game/menu/UI_MainPanel.h"
#include "game/menu/UI_SettingsPanel.h"

#include "engine/Engine.h"
#include "engine/audio/MusicCue.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/SceneNames.h"
#include "game/menu/GI_Garage.h"
#include "game/menu/Rotate.h"
#include "game/menu/UIManager.h"

namespace content {

namespace {

GI_Garage& BuildGarage()
{
    engine::GameObject& root = engine::GameObject::Create("Garage");
    GI_Garage& garage = root.AddComponent<GI_Garage>();
    garage.carsParent = &engine::GameObject::Create("CarsParent", &root.transform());
    BuildGarageStage(root);

    engine::GameObject& unused = engine::GameObject::Create("UnusedCamera", &root.transform());
    unused.transform().localPosition = {0.0f, 2.7f, -8.2f};
    unused.transform().LookAt({0.0f, 0.75f, 0.0f});
    unused.AddComponent<engine::Camera>().depth = -1; // under the garage's own views
    garage.unusedCamera = &unused;

    // The moving view orbits the display spot: a turning pivot with the camera on an arm.
    engine::GameObject& moving = engine::GameObject::Create("CameraMoving3D", &root.transform());
    moving.AddComponent<Rotate>();
    engine::GameObject& arm = engine::GameObject::Create("Camera", &moving.transform());
    // Far enough that the whole car shows between the menu's bars, a little from above.
    arm.transform().localPosition = {0.0f, 2.7f, -8.2f};
    arm.transform().LookAt({0.0f, 0.75f, 0.0f});
    arm.AddComponent<engine::Camera>().fieldOfViewDeg = 40.0f;
    garage.cameraMoving3D = &moving;

    engine::GameObject& still = engine::GameObject::Create("CameraStill3D", &root.transform());
    // A three-quarter view of the front, the car a little right of the stat bars.
    still.transform().localPosition = {4.6f, 2.4f, 6.4f};
    still.transform().LookAt({-1.0f, 0.6f, 0.0f});
    still.AddComponent<engine::Camera>().fieldOfViewDeg = 40.0f;
    still.SetActive(false);
    garage.cameraStill3D = &still;
    return garage;
}

void BuildMenuScene()
{
    GI_Garage& garage = BuildGarage();
    engine::GameObject& canvas = engine::GameObject::Create(UIManager::CANVAS_OBJECT);
    canvas.AddComponent<engine::Canvas>();
    // Child order is drawing order: the bars come last so that they stay on top of every panel.
    menu::MenuPanels panels;
    panels.main = &menu::BuildMainPanel(canvas, garage);
    panels.cars = &menu::BuildCarSelectionPanel(canvas, garage);
    panels.levels = &menu::BuildLevelSelectionPanel(canvas);
    panels.avatars = &menu::BuildAvatarSelectionPanel(canvas);
    panels.bottom = &menu::BuildBottomBar(canvas);
    panels.top = &menu::BuildTopBar(canvas);
    menu::WirePanels(panels);
    menu::BuildNotice(canvas);
    // Last of all, over the bars: it opens over whatever is on the screen.
    UI_SettingsPanel& settings = ui::AddSettingsPanel(canvas);
    settings.onProfileReset = [] { engine::Engine::Current().scenes.LoadScene(SceneNames::MENU); };
    panels.main->settingsPanel = &settings;
    // After the canvas, so that the canvas is live when the manager looks for it.
    engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    // The theme plays on through the loading scene, until the race's own piece takes over.
    engine::GameObject::Create("Music").AddComponent<engine::MusicCue>("menu");
}

} // namespace

void RegisterMenuScene(engine::Engine& engine)
{
    engine.scenes.Register(SceneNames::MENU, [](const std::shared_ptr<void>&) { BuildMenuScene(); });
}

} // namespace content

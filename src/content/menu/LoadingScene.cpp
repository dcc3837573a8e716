/*
 * Registers the loading scene and builds it each time it is opened: the brand, a picture of the
 * coming track if there is one, the racing car's name, a progress bar and a hint. The scene's
 * argument is ignored; the track comes from LoadName and the car from the level selection, so both
 * must be set before the scene opens. LoadingManager is created last and handed the slider and the
 * percentage text. A change of the slider's value reaches the visible bar through a listener.
 */
#include "content/Scenes.h"
#include "content/menu/UiBuild.h"
#include "content/ui/Appear.h"
#include "content/ui/Theme.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "game/data/RaceScene.h"
#include "game/data/SceneNames.h"
#include "game/menu/UI_LevelSelection.h"
#include "game/services/GameText.h"
#include "game/services/LoadName.h"
#include "game/services/LoadingManager.h"

namespace content {

namespace {

using engine::Anchor;

// The branded ground of the scenes that wait: the backdrop picture and the logo with its stripe.
void AddBrand(engine::GameObject& canvas, glm::vec2 at, float fontSize)
{
    engine::Image& backdrop =
        ui::AddPlate(canvas, "Background", Anchor::STRETCH, {0, 0}, {1280, 720}, glm::vec4(1), 0);
    ui::ShowPicture(backdrop, "UI/backdrop");
    // The logo's measures are multiples of the font size, so it scales as one piece: at 84 the
    // stripe is about 437 wide and starts from an offset of about 116. Offsets grow downward.
    engine::GameObject& logo = ui::Node(canvas, "Logo", Anchor::CENTER, at, {900, fontSize * 1.9f});
    ui::AddHeadline(logo, "TextTitle", Anchor::TOP, {0, fontSize * 0.6f}, {900, fontSize * 1.3f}, "GRIDLIGHT",
                    fontSize, theme::TEXT);
    engine::Image& stripe = ui::AddPlate(logo, "Stripe", Anchor::TOP, {0, fontSize * 1.38f},
                                         {fontSize * 5.2f, fontSize * 0.16f}, glm::vec4(1), 0);
    ui::ShowPicture(stripe, "UI/stripe");
    logo.AddComponent<engine::UiGroup>();
    Appear& appear = logo.AddComponent<Appear>();
    appear.duration = 0.5f; // a logo, not a panel: nothing waits on it
    appear.scaleFrom = 0.88f;
}

// The track the race runs on, from the scene name handed over ("Track3"), or -1.
int TrackOf(const std::optional<std::string>& sceneName)
{
    return sceneName ? RaceScene::TrackOf(*sceneName) : -1;
}

void BuildLoadingScene()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    AddBrand(canvas, {0, -200}, 84.0f);

    // With no scene name, or one that gives no track, the picture is left out and the rest is
    // built as usual.
    if (const int track = TrackOf(LoadName::LoadNameing); track >= 0) {
        const std::string path = "TrackThumbnails/" + std::to_string(track);
        // Asked first, so a track without a thumbnail gets no empty frame.
        if (engine::Engine::Current().resources.Has(path)) {
            // The frame is 3 larger than the picture on every side, and its corner radius too, 16
            // against 13, which keeps the border even round the corners.
            ui::AddPlate(canvas, "TrackFrame", Anchor::CENTER, {0, 20}, {326, 186}, {1, 1, 1, 0.16f}, 16);
            engine::Image& thumbnail =
                ui::AddPlate(canvas, "ImageTrack", Anchor::CENTER, {0, 20}, {320, 180}, glm::vec4(1), 13);
            ui::ShowPicture(thumbnail, path);
        }
    }

    // The car that races: the profile's current car, whatever car selection showed last.
    ui::AddHeadline(canvas, "TextCar", Anchor::CENTER, {0, -118}, {700, 48},
                    Tr("赛车: " + UI_LevelSelection::RacingCarName()), 32.0f, theme::GOLD);

    engine::Image& track =
        ui::AddPlate(canvas, "Slider", Anchor::BOTTOM, {0, -150}, {760, 22}, theme::TRACK, 11);
    track.raycastTarget = true;
    engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetValue(0.0f); // the bar starts empty
    // Inset by 3 on every side: 760 - 6 = 754, 22 - 6 = 16, and a corner radius of 11 - 3 = 8.
    engine::Image& fill =
        ui::AddPlate(track.gameObject(), "Fill", Anchor::STRETCH, {3, 3}, {754, 16}, theme::NITRO, 8);
    ui::ShowPicture(fill, "UI/face");
    // Set by hand, because the listener is attached only below and the slider's starting value has
    // not passed through it.
    fill.fillAmount = 0.0f;
    // The listener holds the fill weakly, so a value that arrives after the image is gone does
    // nothing.
    slider.onValueChanged.push_back([fill = engine::Weak<engine::Image>(&fill)](float value) {
        if (fill) {
            fill->fillAmount = value;
        }
    });
    engine::Text& text = ui::AddHeadline(canvas, "TextProgress", Anchor::BOTTOM, {0, -196}, {300, 50}, "0%",
                                         34.0f, theme::TEXT);
    engine::Text& hint = ui::AddText(canvas, "TextHint", Anchor::BOTTOM, {0, -100}, {900, 36},
                                     "提示：入弯前松开油门，出弯再全力加速", 24.0f);
    hint.color = theme::TEXT_SOFT;

    // The manager sits on an object of its own, outside the canvas.
    LoadingManager& manager = engine::GameObject::Create("LoadingManager").AddComponent<LoadingManager>();
    manager.slider = &slider;
    manager.text = &text;
}

} // namespace

void RegisterLoadingScene(engine::Engine& engine)
{
    engine.scenes.Register(SceneNames::LOADING, [](const std::shared_ptr<void>&) { BuildLoadingScene(); });
}

} // namespace content

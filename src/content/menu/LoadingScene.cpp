/*
 * Registers a builder for the "loadGame" scene, which makes a canvas with a title, a progress bar
 * and a percentage text. The slider sits on the bar's track and passes its value to the fill image
 * through a callback. LoadingManager is created last and handed the slider and the text.
 */
#include "content/Scenes.h"
#include "content/menu/UiBuild.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/services/LoadingManager.h"

namespace content {

namespace {

void BuildLoadingScene()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    ui::AddImage(canvas, "Background", engine::Anchor::STRETCH, {0, 0}, {1280, 720}, {0.05f, 0.07f, 0.1f, 1});
    ui::AddText(canvas, "TextTitle", engine::Anchor::CENTER, {0, -120}, {800, 80}, "GRIDLIGHT", 64.0f);

    engine::Image& track =
        ui::AddImage(canvas, "Slider", engine::Anchor::BOTTOM, {0, -140}, {900, 28}, {0.2f, 0.2f, 0.25f, 1});
    engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.SetValue(0.0f); // the bar starts empty
    engine::Image& fill = ui::AddImage(track.gameObject(), "Fill", engine::Anchor::STRETCH, {0, 0}, {900, 28},
                                       {0.2f, 0.8f, 0.3f, 1});
    // Set by hand, because the callback below is attached after SetValue and does not see that
    // first zero.
    fill.fillAmount = 0.0f;
    // The weak handle turns the callback into a no-op once the image is gone.
    slider.onValueChanged.push_back([fill = engine::Weak<engine::Image>(&fill)](float value) {
        if (fill) {
            fill->fillAmount = value;
        }
    });
    engine::Text& text =
        ui::AddText(canvas, "TextProgress", engine::Anchor::BOTTOM, {0, -190}, {300, 50}, "0%");

    LoadingManager& manager = engine::GameObject::Create("LoadingManager").AddComponent<LoadingManager>();
    manager.slider = &slider;
    manager.text = &text;
}

} // namespace

void RegisterLoadingScene(engine::Engine& engine)
{
    engine.scenes.Register("loadGame", [](const std::shared_ptr<void>&) { BuildLoadingScene(); });
}

} // namespace content

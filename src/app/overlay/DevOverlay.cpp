/*
 * Shows a developer panel over the game's frame and marks things in its world. LateFrame hands the
 * marks' lines to the renderer and keeps their labels, and Draw later puts those labels and the
 * panel on top of the picture. The open state in switches decides whether either does more than
 * its upkeep. F3 can arrive as a window event or through the engine's input, and both ways end in
 * Toggle.
 */
#include "app/overlay/DevOverlay.h"

#include "app/GlWindow.h"
#include "app/overlay/OverlayPanel.h"
#include "app/overlay/RaceTable.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Renderer.h"

#include <SDL_events.h>
#include <imgui.h>

namespace app {

std::unique_ptr<DevOverlay> DevOverlay::Create(GlWindow& surface, const OverlaySwitches& start,
                                               std::string& outError)
{
    std::unique_ptr<DevOverlay> overlay(new DevOverlay());
    overlay->layer = engine::ImGuiLayer::Create(surface.IsEs(), outError);
    if (!overlay->layer) {
        return nullptr;
    }
    overlay->layer->UseFont(engine::GlyphAtlas::DEFAULT_FONT, FONT_PIXELS);
    overlay->switches = start;
    overlay->surface = &surface;
    return overlay;
}

DevOverlay::~DevOverlay() = default;

bool DevOverlay::TakeEvent(const SDL_Event& event)
{
    // F3 is the window's own key, as F11 and F12 are: the game never sees it (a menu would show its
    // focus ring for it).
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F3) {
        // A held key sends repeated key-downs; without this test the panel would flicker open and
        // closed. Repeats and the key-up are still kept from the game.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            Toggle();
        }
        return true;
    }
    // A closed overlay runs no ImGui frames, so what ImGui last wanted is stale.
    return switches.isOpen && layer->HandleEvent(event);
}

void DevOverlay::Toggle()
{
    switches.isOpen = !switches.isOpen;
    engine::Debug::Log(switches.isOpen ? "Developer overlay open" : "Developer overlay closed");
}

void DevOverlay::LateFrame()
{
    engine::Engine& engine = engine::Engine::Current();
    if (engine.input.IsKeyPressed(engine::Key::F3)) {
        Toggle(); // a script's F3; the window's goes to TakeEvent
    }
    // Cleared even while closed, so that no labels of an earlier frame remain.
    labels.clear();
    engine::Renderer* renderer = engine.FindSystem<engine::Renderer>();
    if (switches.isOpen && renderer) {
        CollectWorldMarks(switches, renderer->Lines(), labels);
    }
}

void DevOverlay::Draw()
{
    // The graph is fed while the overlay is closed too. It then opens with recent history, and the
    // closed time does not show up as one huge frame.
    graph.Tick();
    if (!switches.isOpen) {
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const engine::Renderer* renderer = engine.FindSystem<engine::Renderer>();
    const RaceTable race = RaceTable::Read();
    OverlayFigures figures{graph,
                           engine.LastFrameTimings(),
                           0,
                           0,
                           engine.time.timeScale,
                           engine.time.GameTime(),
                           engine.time.physicsSteps,
                           race};
    // Without a renderer both figures stay at 0 and the panel is still shown.
    if (renderer) {
        figures.drawCalls = renderer->Stats().lastDrawCalls;
        figures.triangles = renderer->Stats().lastTriangles;
    }
    layer->BeginFrame(surface->WindowSize(), surface->DrawableSize());
    ShowOverlayPanel(figures, switches);
    // The labels are placed through the camera of the frame just drawn, so without one they are
    // left out.
    if (renderer && renderer->LastSnapshot().hasCamera) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        DrawWorldLabels(labels, renderer->LastSnapshot().camera, {display.x, display.y});
    }
    layer->EndFrame();
}

} // namespace app

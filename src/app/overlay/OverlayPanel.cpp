/*
 * Draws the developer overlay with ImGui in two independent parts: a window of figures, switches
 * and cars, and text labels laid over points of the world. ShowOverlayPanel opens the window and
 * runs ShowFrame, ShowSwitches and ShowCars from top to bottom. The data comes in through const
 * references; the OverlaySwitches are what it writes, through the checkboxes. DrawWorldLabels
 * needs no window, because it projects its points with the camera's matrices and writes straight
 * to ImGui's background draw list. No state is kept here between frames; the window's place and
 * the table's scroll live in ImGui.
 */
#include "app/overlay/OverlayPanel.h"

#include "app/OverlaySwitches.h"
#include "app/overlay/FrameGraph.h"
#include "app/overlay/RaceTable.h"
#include "engine/core/FrameTimings.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/FrameSnapshot.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr float GRAPH_WIDTH = 380.0f; // window points
constexpr float GRAPH_HEIGHT = 56.0f;
constexpr int TABLE_ROWS = 5;       // cars shown at once; the rest scroll
constexpr float PANEL_TOP = 0.155f; // share of the screen's height: below the HUD's lap and place
constexpr ImU32 LABEL_SHADOW = IM_COL32(0, 0, 0, 200);
const ImVec4 PLAYER_COLOUR{1.0f, 0.85f, 0.3f, 1.0f};

void ShowFrame(const OverlayFigures& figures)
{
    const FrameGraph& graph = figures.graph;
    ImGui::Text("%.0f fps   %.1f ms a frame", graph.Fps(), graph.LastMs());
    char caption[48];
    std::snprintf(caption, sizeof caption, "most %.1f ms", graph.MaxMs());
    // The scale does not drop below 33.4 ms, so a calm run is not magnified into spikes: a 12 ms
    // peak reaches about a third of the height, while a 50 ms peak raises the top to 50.
    const float top = std::max(33.4f, graph.MaxMs());
    // Offset is the index at which ImGui starts reading, wrapping round at Count, so the values
    // need not be stored oldest first. The "##" keeps the name as an id without showing it.
    ImGui::PlotLines("##frames", graph.Values(), graph.Count(), graph.Offset(), caption, 0.0f, top,
                     ImVec2(GRAPH_WIDTH, GRAPH_HEIGHT));
    const engine::FrameTimings& t = figures.timings;
    using engine::FramePhase;
    ImGui::Text("ms  input %.2f  physics %.2f  update %.2f", t[FramePhase::INPUT], t[FramePhase::PHYSICS],
                t[FramePhase::UPDATE]);
    ImGui::Text("    routines %.2f  draw %.2f  all %.2f", t[FramePhase::ROUTINES], t[FramePhase::DRAW],
                t.frameMs);
    // The string from FormatN0 is a temporary that lives until the end of this statement, so its
    // c_str() must not be kept in a variable of its own.
    ImGui::Text("draw calls %d   triangles %s", figures.drawCalls,
                engine::FormatN0(figures.triangles).c_str());
    ImGui::Text("time scale %.2f   game %.1f s   physics steps %s", figures.timeScale, figures.gameTime,
                engine::FormatN0(figures.physicsSteps).c_str());
}

void ShowSwitches(OverlaySwitches& switches)
{
    ImGui::Checkbox("trigger boxes", &switches.showsTriggers);
    ImGui::SameLine();
    ImGui::Checkbox("AI path", &switches.showsAiPath);
    ImGui::SameLine();
    ImGui::Checkbox("grid slots", &switches.showsGridSlots);
    ImGui::SameLine();
    ImGui::Checkbox("wheel rays", &switches.showsWheelRays);
}

void ShowCars(const RaceTable& race)
{
    if (!race.hasRace) {
        ImGui::TextDisabled("no race running");
        return;
    }
    // A full field scrolls past the first rows, so the panel stays clear of the steering buttons.
    const int shownRows = std::min(static_cast<int>(race.cars.size()), TABLE_ROWS) + 1;
    const ImGuiTableFlags flags =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_ScrollY;
    const float rowHeight = ImGui::GetTextLineHeight() + 2.0f * ImGui::GetStyle().CellPadding.y;
    // A scrolling table needs its height up front. shownRows includes the heading: 3 cars give 4
    // rows, 12 cars give 6.
    const ImVec2 size(0.0f, rowHeight * float(shownRows) + 1.0f);
    // EndTable may only follow a BeginTable that returned true. Leaving here also skips the
    // player's line below the table.
    if (!ImGui::BeginTable("cars", 6, flags, size)) {
        return;
    }
    // Six headings for the six columns asked of BeginTable, in the order of the column indexes
    // used below.
    for (const char* heading : {"place", "car", "km/h", "gear", "laps done", "waypoint"}) {
        ImGui::TableSetupColumn(heading);
    }
    ImGui::TableSetupScrollFreeze(0, 1); // the headings stay while the rows scroll
    ImGui::TableHeadersRow();
    for (const CarRow& car : race.cars) {
        ImGui::TableNextRow();
        if (car.isPlayer) {
            // The colour stays on ImGui's style stack until popped, so the pop at the row's end
            // must keep the same condition.
            ImGui::PushStyleColor(ImGuiCol_Text, PLAYER_COLOUR);
        }
        ImGui::TableSetColumnIndex(0);
        ImGui::Text("%d", car.place);
        ImGui::TableSetColumnIndex(1);
        ImGui::Text("%d %s%s", car.id, car.name.c_str(), car.isPlayer ? " (you)" : "");
        ImGui::TableSetColumnIndex(2);
        ImGui::Text("%4ld", std::lround(car.speedKmh)); // no "-0" for a car creeping back
        ImGui::TableSetColumnIndex(3);
        if (car.gear < 0) {
            ImGui::TextUnformatted("R");
        } else if (car.gear == 0) {
            ImGui::TextUnformatted("N");
        } else {
            ImGui::Text("%d", car.gear);
        }
        ImGui::TableSetColumnIndex(4);
        ImGui::Text("%d/%d", car.laps, race.totalLaps);
        ImGui::TableSetColumnIndex(5);
        ImGui::Text("%d", car.waypoint);
        if (car.isPlayer) {
            ImGui::PopStyleColor();
        }
    }
    ImGui::EndTable();
    // A second pass after EndTable puts the player's controls under the table, where they stay in
    // sight even when the player's row is scrolled away.
    for (const CarRow& car : race.cars) {
        if (car.isPlayer) {
            ImGui::Text("you, place %d: throttle %.2f  brake %.2f  steer %+.2f", car.place, car.throttle,
                        car.brake, car.steer);
        }
    }
}

} // namespace

void ShowOverlayPanel(const OverlayFigures& figures, OverlaySwitches& switches)
{
    // FirstUseEver applies the position only while ImGui has none stored for this window, so a
    // window the developer dragged stays put.
    ImGui::SetNextWindowPos(ImVec2(8.0f, ImGui::GetIO().DisplaySize.y * PANEL_TOP), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    // Begin returns false when the window is collapsed, and then the contents are skipped. End
    // must be called either way, unlike EndTable.
    if (ImGui::Begin("Developer overlay (F3)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ShowFrame(figures);
        ImGui::Separator();
        ShowSwitches(switches);
        ImGui::Separator();
        ShowCars(figures.race);
    }
    ImGui::End();
}

void DrawWorldLabels(const std::vector<WorldLabel>& labels, const engine::CameraView& camera,
                     glm::vec2 displaySize)
{
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const glm::mat4 viewProjection = camera.projection * camera.view;
    for (const WorldLabel& label : labels) {
        const glm::vec4 clip = viewProjection * glm::vec4(label.position, 1.0f);
        // Points level with or behind the eye go before the division, which would otherwise divide
        // by zero or mirror them onto the screen.
        if (clip.w <= 0.0f) {
            continue;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // The anchor point is tested, not the text's box, so a label near the edge may be partly
        // cut. Depth is not tested: labels show through whatever stands in front of them.
        if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) {
            continue;
        }
        const ImVec2 size = ImGui::CalcTextSize(label.text.c_str());
        // y points up in ndc but down in the window, hence the flipped sign. On an 800 by 600
        // display, ndc (0.5, 0.5) lands at (600, 150), and a text of 40 by 14 starts at (580,
        // 136), centred above the point.
        const ImVec2 at((ndc.x * 0.5f + 0.5f) * displaySize.x - size.x * 0.5f,
                        (0.5f - ndc.y * 0.5f) * displaySize.y - size.y);
        // The shadow goes first, since later text is drawn over earlier text.
        draw->AddText(ImVec2(at.x + 1.0f, at.y + 1.0f), LABEL_SHADOW, label.text.c_str());
        const glm::vec4& c = label.colour;
        draw->AddText(at, ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)), label.text.c_str());
    }
}

} // namespace app

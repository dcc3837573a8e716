/*
 * Starts a real race, looks at the start gantry from behind the line and checks the colour of its
 * lamps in captured frames as the countdown runs. SetUp registers the game, starts the race and
 * runs one frame before it looks up the HUD and the track. Each step then runs the game on to a
 * time, captures once and samples the pixel LampAt gives for each lamp.
 */
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackDresser.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnHarness.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using engine::GameObject;

// The race's start seen from behind the grid, the HUD put away: the gantry's own lamps.
class GantryDraw : public DrawnTest
{
protected:
    void SetUp() override
    {
        DrawnTest::SetUp();
        content::RegisterGame(*engine);
        ASSERT_EQ(app::StartRace(*engine, 0), app::RaceStart::STARTED);
        Frames(1);
        GameObject::Find("RaceUI/IngamePanel")->SetActive(false);
        const content::PreparedTrack& track =
            *GameObject::Find("Track")->GetComponent<content::TrackDresser>()->track;
        const glm::vec3 line = track.line.positions[0];
        const glm::vec3 back = -track.line.directions[0];
        GameObject& eye = GameObject::Create("GantryCamera");
        // The eye stands 16 m behind the line and 4 m up, aiming at a point 5 m above the line.
        eye.transform().localPosition = line + back * 16.0f + glm::vec3(0.0f, 4.0f, 0.0f);
        eye.transform().LookAt(line + glm::vec3(0.0f, 5.0f, 0.0f));
        eye.AddComponent<engine::Camera>().depth = 10;
    }
    // Where lamp k's first lamp shows: the middle of its first disc.
    glm::vec2 LampAt(int k) const
    {
        const GameObject& lamp = *GameObject::Find("Track/Dressing/StartGantry/Lamp " + std::to_string(k));
        const engine::MeshData& mesh = *lamp.GetComponent<engine::MeshRenderer>()->mesh;
        glm::vec3 low(1e9f), high(-1e9f);
        // Six triangles of three indices make 18. The middle of their bounding box is the disc's
        // centre, without relying on the order of its vertices.
        for (std::size_t i = 0; i < 18; ++i) { // the first disc: six triangles
            low = glm::min(low, mesh.positions[mesh.indices[i]]);
            high = glm::max(high, mesh.positions[mesh.indices[i]]);
        }
        return Project((low + high) * 0.5f);
    }
    // Time only goes forward: a moment already past runs no frame, so the steps must be listed in
    // rising order. It can overshoot by part of a frame.
    void RunTo(double seconds)
    {
        while (engine->time.GameTime() < seconds) {
            Frames(1);
        }
    }
    static bool IsRed(const glm::vec3& c) { return c.r > 0.7f && c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
    static bool IsGreen(const glm::vec3& c) { return c.g > 0.7f && c.g > c.r + 0.3f; }
    // Lit lamps need a channel above 0.7 and dark ones stay below 0.45, so a half-lit lamp matches
    // neither.
    static bool IsDark(const glm::vec3& c) { return std::max({c.r, c.g, c.b}) < 0.45f; }
};

TEST_F(GantryDraw, TheLampsTurnRedWithTheCountdownAndGreenAtTheRelease)
{
    struct Step
    {
        double at;
        const char* lamps; // per lamp: d dark, r red, g green
    };
    for (const Step& step : {Step{0.6, "ddd"}, Step{1.6, "rdd"}, Step{3.6, "rrr"}, Step{4.6, "ggg"}}) {
        SCOPED_TRACE("at " + std::to_string(step.at) + " s");
        RunTo(step.at);
        const engine::RgbImage frame = Capture();
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 lamp = Pixel(frame, LampAt(k));
            const char expected = step.lamps[k];
            EXPECT_TRUE(expected == 'r' ? IsRed(lamp) : (expected == 'g' ? IsGreen(lamp) : IsDark(lamp)))
                << "lamp " << k << " should be " << expected << ": " << lamp.r << " " << lamp.g << " "
                << lamp.b;
        }
    }
}

} // namespace
} // namespace rendertest

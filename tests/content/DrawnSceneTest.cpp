/*
 * Runs the game's content through the renderer and checks captured frames for what a player should
 * see: sky, road, car paint, start lights, HUD controls and the garage's car. Paint, asphalt, sky
 * and HUD colours are read from the meshes, environment and images being drawn, so a repaint needs
 * no new numbers here. A test starts a race or loads the menu scene, lets some frames pass, turns
 * a world or HUD point into a pixel and compares. Car paint is matched by hue, since lighting
 * changes its brightness.
 */
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/startup/StartupScene.h"
#include "content/tracks/TrackBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DrawnHarness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphics.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameData.h"
#include "game/data/Level.h"
#include "game/menu/GI_Garage.h"
#include "game/race/RaceManager.h"

#include <map>

namespace rendertest {
namespace {

using engine::GameObject;

// The colour that covers most of a mesh's surface: a car body's paint, a road's asphalt.
glm::vec3 MainColour(const engine::MeshData& mesh)
{
    std::map<std::tuple<int, int, int>, float> counts;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        // The cross product's length is twice the triangle's area; the factor is the same for all
        // of them, so the ranking is unaffected.
        const float area = glm::length(
            glm::cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a));
        const glm::vec4& c = mesh.colours[mesh.indices[t]];
        // Cutting each channel to a whole number of 1/255 steps gives equal paints one key, so
        // their areas add up: 0.5 becomes 127 and comes back as 0.498.
        counts[{int(c.r * 255), int(c.g * 255), int(c.b * 255)}] += area;
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // The mesh must have at least one triangle, or there is no entry to read.
    const auto [r, g, b] = most->first;
    return glm::vec3(r, g, b) / 255.0f;
}

// Lit, shaded or hazed, a surface keeps its hue: the colour's direction, whatever its brightness.
bool HasHue(const glm::vec3& pixel, const glm::vec3& paint)
{
    // The length test comes first: an almost black pixel has no dependable direction, and a zero
    // vector cannot be normalised. A cosine of 0.97 allows about 14 degrees; (0.4, 0.1, 0.1)
    // against (0.8, 0.2, 0.2) gives 1.
    return glm::length(pixel) > 0.05f && glm::dot(glm::normalize(pixel), glm::normalize(paint)) > 0.97f;
}

// Share of the pixels in a square around a point that have the hue.
float HueShare(const engine::RgbImage& frame, glm::vec2 at, int half, const glm::vec3& paint)
{
    // The square has 2 * half + 1 pixels a side, so half = 3 samples 49 pixels and half = 6
    // samples 169.
    int hits = 0, all = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            hits += HasHue(Pixel(frame, at + glm::vec2(dx, dy)), paint) ? 1 : 0;
            all += 1;
        }
    }
    return float(hits) / float(all);
}

class DrawnScene : public DrawnTest
{
protected:
    void SetUp() override
    {
        DrawnTest::SetUp();
        content::RegisterGame(*engine);
    }
    void Race(int level)
    {
        ASSERT_EQ(app::StartRace(*engine, level), app::RaceStart::STARTED);
        Frames(1);
    }
    RaceManager* Manager() const
    {
        GameObject* object = GameObject::Find("RaceManager");
        return object ? object->GetComponent<RaceManager>() : nullptr;
    }
    // Gives the first level on the track, or -1 if there is none. GameData::instance must exist
    // already, so the caller adds the long-lived holders first.
    int LevelOnTrack(int track) const
    {
        const auto& levels = GameData::instance->levels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i]->trackNumber == track) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // With a controller, the paint is read from the chassis it points to; a car without one is
    // read from its own renderer.
    glm::vec3 PaintOf(const GameObject& car) const
    {
        const auto* controller = car.GetComponent<engine::VehicleController>();
        const GameObject* chassis = controller ? controller->chassis.Get() : &car;
        return MainColour(*chassis->GetComponent<engine::MeshRenderer>()->mesh);
    }
};

TEST_F(DrawnScene, EveryTrackShowsSkyRoadAndThePlayersCar)
{
    content::AddLongLivedHolders(); // the catalogue, to find a level on each track
    for (int track = 0; track < content::TRACK_COUNT; ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        Race(LevelOnTrack(track));
        Frames(40);
        GameObject::Find("RaceUI/IngamePanel")->SetActive(false); // the world alone
        Frames(1);
        const engine::RgbImage frame = Capture();
        const GameObject& car = *Manager()->playerCarObject.Get();
        const glm::vec3 at = car.transform().Position();
        const glm::vec3 ahead = car.transform().Forward();
        const engine::EnvironmentView& air = renderer->LastSnapshot().environment;

        // Sky shows in most columns of the frame's top third: a gantry, a stand, a tree or a peak may
        // stand in front of some of it.
        const auto isSky = [&](const glm::vec3& pixel) {
            // The nearest of three references counts, so a pixel may match either end of the sky's
            // colours or their halfway mix.
            const float skyness =
                std::min({Difference(pixel, air.skyColor), Difference(pixel, air.horizonColor),
                          Difference(pixel, (air.skyColor + air.horizonColor) * 0.5f)});
            return skyness < 0.2f;
        };
        int skyColumns = 0, columns = 0;
        for (float x = 0.05f; x < 0.96f; x += 0.05f, ++columns) {
            bool hasSky = false;
            for (float y = 0.02f; y < 0.3f && !hasSky; y += 0.03f) {
                hasSky = isSky(Pixel(frame, {frame.width * x, frame.height * y}));
            }
            skyColumns += hasSky ? 1 : 0;
        }
        // At least 60 % of the columns: x runs from 0.05 to 0.95, which makes 19, and 12 of them
        // must show sky.
        EXPECT_GE(skyColumns * 5, columns * 3) << "sky above the horizon";

        // The middle of the body's back, which the chase camera looks at.
        const engine::BoxCollider& hull = *car.GetComponent<engine::BoxCollider>();
        const glm::vec2 back =
            Project(car.transform().TransformPoint(hull.center - glm::vec3(0, 0, hull.size.z * 0.5f)));
        EXPECT_GT(back.y, frame.height * 0.5f) << "the car sits in the lower half";
        EXPECT_NEAR(back.x, frame.width * 0.5f, frame.width * 0.15f) << "near the middle";
        // More than 0.3 of the 7 by 7 square means at least 15 of 49 pixels, which leaves room for
        // other colours on the car's back.
        EXPECT_GT(HueShare(frame, back, 3, PaintOf(car)), 0.3f) << "the car's paint";

        const glm::vec3 roadPixel = Pixel(frame, Project(at - ahead * 4.0f));
        const glm::vec3 asphalt =
            MainColour(*GameObject::Find("Track/Road")->GetComponent<engine::MeshRenderer>()->mesh);
        // HasHue turns down a nearly black pixel whatever the paint, so dark asphalt may pass by
        // plain colour distance instead.
        EXPECT_TRUE(HasHue(roadPixel, asphalt) || Difference(roadPixel, asphalt) < 0.15f)
            << "road under the car: " << roadPixel.r << " " << roadPixel.g << " " << roadPixel.b;
        EXPECT_EQ(renderer->TakeGlErrors(), 0);
    }
}

TEST_F(DrawnScene, StartLightsComeOnWithTheCountdownWhereTheHudPutsThem)
{
    Race(0);
    const GameObject& light = *GameObject::Find("RaceUI/IngamePanel/StartLights")->FindChild("Light_0");
    // With the frame that Race draws, the two captures come after 21 and 81 frames, one on each
    // side of the lamp's switching on.
    Frames(20);
    const glm::vec3 before = Pixel(Capture(), RectPoint(light));
    Frames(60);
    const glm::vec3 after = Pixel(Capture(), RectPoint(light));
    EXPECT_LT(before.r, 0.4f) << "a dark lamp before the first second";
    EXPECT_GT(after.r, 0.8f) << "red once it is on";
    EXPECT_LT(after.g, 0.3f);
}

TEST_F(DrawnScene, HudControlsAppearWhereTheirRectsAre)
{
    Race(0);
    Frames(30);
    const engine::RgbImage frame = Capture();
    for (const char* name : {"Button_Pause", "Button_Camera", "Button_Reset", "Button_NOS", "Button_Left",
                             "Button_Right", "Button_Throttle", "Button_Brake"}) {
        SCOPED_TRACE(name);
        const GameObject& control = *GameObject::Find(std::string("RaceUI/IngamePanel/") + name);
        const glm::vec4 colour = control.GetComponent<engine::Image>()->color;
        const glm::vec3 pixel = Pixel(frame, RectPoint(control, {0.12f, 0.62f}));
        // The more transparent the control, the more of the scene shows through, so the tolerance
        // grows with it: 0.12 when opaque, 0.52 at an alpha of 0.6.
        EXPECT_LT(Difference(pixel, glm::vec3(colour)), 0.12f + (1.0f - colour.a));
    }
}

TEST_F(DrawnScene, TheGarageShowsTheSelectedCar)
{
    content::AddLongLivedHolders();
    engine->scenes.LoadSceneNow(engine->scenes.IndexOf("MainScreen"));
    Frames(30);
    GI_Garage& garage = *GameObject::Find("Garage")->GetComponent<GI_Garage>();
    for (int id : {0, 3}) {
        SCOPED_TRACE("car " + std::to_string(id));
        GI_Garage::SetActiveTrue(garage.ShowCarById(id));
        Frames(2);
        const GameObject& shown = *garage.carsParent->FindChild(std::to_string(id));
        const glm::vec3 paint = MainColour(*shown.GetComponent<engine::MeshRenderer>()->mesh);
        // Aims 0.6 m above the car's origin, to land on the body; more than 0.3 of the 169 pixels,
        // so 51 or more, must have the paint's hue.
        EXPECT_GT(
            HueShare(Capture(), Project(shown.transform().Position() + glm::vec3(0, 0.6f, 0)), 6, paint),
            0.3f);
    }
}

} // namespace
} // namespace rendertest

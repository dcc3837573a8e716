/*
 * Checks the world that is drawn around a track, first as bare data and then inside a running
 * engine. The geometry tests prepare a track with its dressing and measure vertices and copies
 * against the centre line through TrackShape, with no engine at all. The engine tests build track
 * 0 and call Dress() by hand, because a headless run does not dress the track by itself. Only
 * after that call do the gantry and its lamps exist, so the countdown tests look them up
 * afterwards and then step the engine to chosen game times.
 */
#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "content/tracks/GantryLights.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackDresser.h"
#include "content/tracks/TrackRoadside.h"
#include "content/tracks/TrackShape.h"
#include "engine/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

using content::GantryLights;

constexpr double FRAME = 1.0 / 60.0;

// The parameter is the track number. GoogleTest makes a new fixture for each test, so the track is
// prepared afresh each time, and the true argument asks for the dressing that these tests read.
class DressedTrack : public ::testing::TestWithParam<int>
{
protected:
    std::shared_ptr<content::PreparedTrack> track = content::PrepareTrack(GetParam(), true);
};

TEST_P(DressedTrack, NothingStandsOnTheDrivenRoad)
{
    ASSERT_TRUE(track->IsValid()) << track->error;
    ASSERT_TRUE(track->dressing);
    const content::TrackShape shape(track->data, track->line);
    int props = 0;
    for (const auto& section : track->dressing->sections) {
        for (const glm::vec3& p : section.props->positions) {
            int nearest = 0;
            // DistanceToLine works in the ground plane (x and z) and also writes the index of the
            // nearest centre-line point, whose height the next check needs.
            const float distance = shape.DistanceToLine({p.x, p.z}, &nearest);
            // Lamp arms reach out over the verge high above the cars.
            if (p.y < track->line.positions[static_cast<std::size_t>(nearest)].y + 5.0f) {
                // The 5 cm of slack admits vertices that lie on the road's edge. A fatal assertion
                // ends the test at the first offender instead of reporting thousands of vertices.
                ASSERT_GE(distance, shape.edgeHalf - 0.05f) << "at " << p.x << ", " << p.y << ", " << p.z;
            }
        }
        props += static_cast<int>(section.props->TriangleCount());
    }
    EXPECT_GT(props, 5000) << "the world is not empty";
}

// The roadside things stand right behind the barrier, so speed shows against them, and every copy of
// every kind stands clear of the barrier's back and the road's slopes: they are drawn only, with no
// collider, so one standing in the road would be driven through.
TEST_P(DressedTrack, RoadsideThingsStandCloseBehindTheBarrierAndNeverOnTheRoad)
{
    ASSERT_TRUE(track->IsValid()) << track->error;
    const content::TrackShape shape(track->data, track->line);
    int near = 0, total = 0;
    for (const auto& section : track->dressing->sections) {
        for (int kind = 0; kind < content::ROADSIDE_KINDS; ++kind) {
            const auto& list = section.roadside[static_cast<std::size_t>(kind)];
            // A null list means that this section has no things of this kind, which is allowed. A
            // kind that does have copies must also have a near mesh to draw them with.
            if (!list) {
                continue;
            }
            ASSERT_TRUE(track->dressing->roadsideMeshes[static_cast<std::size_t>(kind)].near);
            for (const glm::mat4& m : list->matrices) {
                // The fourth column of a glm transform holds its translation, so this is where the
                // copy stands.
                const glm::vec3 at(m[3]);
                int nearest = 0;
                const float distance = shape.DistanceToLine({at.x, at.z}, &nearest);
                // The footprint is asked for at the nearest point because it can differ along the
                // lap. Things must keep 15 cm beyond it.
                ASSERT_GE(distance, shape.Footprint(nearest) + 0.15f)
                    << "kind " << kind << " at " << at.x << ", " << at.z;
                near += distance < shape.Footprint(nearest) + 3.0f ? 1 : 0;
                total += 1;
            }
        }
    }
    EXPECT_GT(total, 100) << "the road's edge is not empty";
    // The division is between integers: with 200 things total / 3 is 66, so at least 67 must stand
    // less than 3 m beyond the footprint.
    EXPECT_GT(near, total / 3) << "most stand within a few metres of the barrier";
}

TEST_P(DressedTrack, KerbsLieOnTheInsideOfCorners)
{
    const content::TrackShape shape(track->data, track->line);
    // Kerb vertices are recognised by this colour alone, within 1e-3, so it must match the red the
    // dressing uses. If the two drift apart no vertex matches, and the count at the end fails the
    // test.
    const glm::vec4 kerbRed{0.82f, 0.1f, 0.08f, 1.0f};
    int kerbVertices = 0;
    for (const auto& section : track->dressing->sections) {
        const engine::MeshData& road = *section.road;
        for (std::size_t v = 0; v < road.positions.size(); ++v) {
            if (glm::length(road.colours[v] - kerbRed) > 1e-3f) {
                continue;
            }
            const glm::vec3& p = road.positions[v];
            int i = 0;
            shape.DistanceToLine({p.x, p.z}, &i);
            // Signed distance from the centre line along its right vector: positive on the right,
            // negative on the left. Turn() has to carry the same sign, so a kerb at 6 m with a
            // turn of -0.01 gives -0.06 and fails.
            const float across = glm::dot(p - track->line.positions[static_cast<std::size_t>(i)],
                                          track->line.rights[static_cast<std::size_t>(i)]);
            ASSERT_GT(shape.Cornering(i), 0.2f) << "kerbs only in corners";
            EXPECT_GT(across * shape.Turn(i), 0.0f) << "on the side the road turns to";
            ++kerbVertices;
        }
    }
    // Without this check the test would pass if the loop had matched no vertex at all.
    EXPECT_GT(kerbVertices, 0) << "every track has corners";
}

// Range leaves out its end, so the instances are tracks 0 to TRACK_COUNT - 1.
INSTANTIATE_TEST_SUITE_P(Tracks, DressedTrack, ::testing::Range(0, content::TRACK_COUNT));

TEST(TrackLooks, EveryTrackHasItsOwnPaletteLightAndScenery)
{
    // A set drops duplicates, so its size equals TRACK_COUNT only when no two tracks share a
    // colour. The floats are compared exactly, so even a tiny difference counts as a colour of its
    // own.
    std::set<std::tuple<float, float, float>> grounds, skies;
    std::set<std::pair<content::TreeKind, content::HorizonKind>> sceneries;
    for (int n = 0; n < content::TRACK_COUNT; ++n) {
        std::string error;
        const auto data = content::LoadTrackData(content::TrackFilePath(n), error);
        ASSERT_TRUE(data) << error;
        const content::TrackLook& look = data->look;
        grounds.insert({look.groundColour.r, look.groundColour.g, look.groundColour.b});
        skies.insert({look.horizonColour.r, look.horizonColour.g, look.horizonColour.b});
        sceneries.insert({look.trees, look.horizon});
    }
    EXPECT_EQ(grounds.size(), static_cast<std::size_t>(content::TRACK_COUNT));
    EXPECT_EQ(skies.size(), static_cast<std::size_t>(content::TRACK_COUNT));
    // Pairs of trees and horizon may repeat between tracks, as long as six different ones remain.
    EXPECT_GE(sceneries.size(), 6u);
}

TEST(TrackDresser, AHeadlessRunLeavesTheTrackUndressed)
{
    engine::Engine engine;
    engine::GameObject* root = content::BuildTrack(0);
    ASSERT_NE(root, nullptr);
    engine.Frame(FRAME);
    // Two frames pass before the check, so that dressing done during the first updates would have
    // shown up.
    engine.Frame(FRAME);
    EXPECT_EQ(root->FindChild("Dressing"), nullptr);
    EXPECT_EQ(root->GetComponent<engine::Environment>(), nullptr);
    EXPECT_TRUE(root->FindChild("Road")->GetComponent<engine::MeshRenderer>()->isVisible);

    auto* dresser = root->GetComponent<content::TrackDresser>();
    ASSERT_NE(dresser, nullptr);
    dresser->Dress();
    ASSERT_NE(root->FindChild("Dressing/StartGantry"), nullptr);
    // Dressing hides the plain road's renderer but leaves the object and its collider in place, so
    // physics does not change with the looks.
    EXPECT_FALSE(root->FindChild("Road")->GetComponent<engine::MeshRenderer>()->isVisible)
        << "the dressing draws the road instead";
    EXPECT_NE(root->FindChild("Road")->GetComponent<engine::MeshCollider>(), nullptr) << "still driven on";
    const auto* light = root->GetComponent<engine::Environment>();
    ASSERT_NE(light, nullptr);
    EXPECT_LT(glm::length(light->sunDirection - dresser->track->data.look.SunDirection()), 1e-5f);
}

// Starts a real race on track 0 and then dresses it by hand. The lights pointer is borrowed from
// the gantry object in the scene, so the fixture does not delete it.
class GantryCountdown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content::RegisterGame(engine);
        ASSERT_EQ(app::StartRace(engine, 0), app::RaceStart::STARTED);
        engine::GameObject::Find("Track")->GetComponent<content::TrackDresser>()->Dress();
        lights = engine::GameObject::Find("Track/Dressing/StartGantry")->GetComponent<GantryLights>();
        ASSERT_NE(lights, nullptr);
    }
    // Steps whole frames until game time reaches the given moment, so it may stop slightly past
    // it. Time does not run back: a moment already passed runs no frame, and callers must ask for
    // rising times.
    void RunTo(double seconds)
    {
        while (engine.time.GameTime() < seconds) {
            engine.Frame(FRAME);
        }
    }
    std::vector<GantryLights::Lamp> Lamps() const
    {
        return {lights->StateOf(0), lights->StateOf(1), lights->StateOf(2)};
    }

    engine::Engine engine;
    GantryLights* lights = nullptr;
};

TEST_F(GantryCountdown, LampsComeOnRedOneASecondThenAllGoGreenAtTheRelease)
{
    using Lamp = GantryLights::Lamp;
    struct Step
    {
        double at;
        std::vector<Lamp> lamps;
    };
    // The samples fall on the half second, far from the changes on the whole seconds, so
    // overshooting by a frame of 1/60 s cannot alter the expected lamps.
    const Step steps[] = {{0.5, {Lamp::OFF, Lamp::OFF, Lamp::OFF}},
                          {1.5, {Lamp::RED, Lamp::OFF, Lamp::OFF}},
                          {2.5, {Lamp::RED, Lamp::RED, Lamp::OFF}},
                          {3.5, {Lamp::RED, Lamp::RED, Lamp::RED}},
                          {4.5, {Lamp::GREEN, Lamp::GREEN, Lamp::GREEN}}};
    for (const Step& step : steps) {
        SCOPED_TRACE("at " + std::to_string(step.at) + " s");
        RunTo(step.at);
        EXPECT_EQ(Lamps(), step.lamps);
        for (std::size_t k = 0; k < 3; ++k) {
            const engine::MeshRenderer& lamp = *lights->lamps[k].Get();
            // Comparing two truth values checks both directions: a lit lamp must glow and a dark
            // one must not.
            EXPECT_EQ(lamp.glowScale > 0.0f, step.lamps[k] != Lamp::OFF)
                << "lamp " << k << " shines when lit";
            // Only the stronger channel is tested, so exact shades can change freely. The tint of
            // a dark lamp is not checked.
            if (step.lamps[k] == Lamp::GREEN) {
                EXPECT_GT(lamp.tint.g, lamp.tint.r);
            } else if (step.lamps[k] == Lamp::RED) {
                EXPECT_GT(lamp.tint.r, lamp.tint.g);
            }
        }
    }
}

TEST(GantryLightsAlone, WithoutARaceHudTheLampsStayDark)
{
    engine::Engine engine;
    engine::GameObject* root = content::BuildTrack(0);
    ASSERT_NE(root, nullptr);
    root->GetComponent<content::TrackDresser>()->Dress();
    auto* lights = root->FindChild("Dressing/StartGantry")->GetComponent<GantryLights>();
    // Runs to 4.5 s, the moment at which the countdown test expects all three lamps to be green,
    // so a countdown running without the race would show here.
    while (engine.time.GameTime() < 4.5) {
        engine.Frame(FRAME);
    }
    EXPECT_EQ(lights->StateOf(0), GantryLights::Lamp::OFF);
    EXPECT_EQ(lights->lamps[0]->glowScale, 0.0f);
}

} // namespace

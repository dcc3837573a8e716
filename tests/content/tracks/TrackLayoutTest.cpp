/*
 * Checks the shipped tracks at two stages and then the refusal of broken ones. Measure() walks a
 * prepared centre line and reduces it to a few figures, which show that the tracks differ and stay
 * within drivable limits. BuiltTrack puts a track into an engine and looks up by name the objects
 * that racing relies on: surfaces, waypoints, grid and AI path. The last test feeds in bad data
 * and expects one logged error and no scene objects.
 */
#include "content/tracks/TrackBuilder.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/AiPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The figures of one lap. The radius starts huge so that the first measured value replaces it.
struct Shape
{
    float length = 0.0f;
    float relief = 0.0f;          // m between the lowest and highest point
    float longestStraight = 0.0f; // m
    float tightestRadius = 1e9f;  // m
};

Shape Measure(const content::CentreLine& line)
{
    Shape shape;
    shape.length = line.length;
    float low = 1e9f, high = -1e9f, straight = 0.0f;
    for (int i = 0; i < line.Count(); ++i) {
        low = std::min(low, line.positions[i].y);
        high = std::max(high, line.positions[i].y);
        // Compares the directions five points before and five points after, which smooths out
        // small kinks. Wrap carries the indices across the start line, so the first and last
        // points are measured like the others.
        const glm::vec3 a = line.directions[line.Wrap(i - 5)], b = line.directions[line.Wrap(i + 5)];
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN, hence the clamp.
        const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
        // Radius is arc length divided by angle, and ten spacings lie between the two directions:
        // with 2 m spacing and a turn of 0.5 rad, 20 / 0.5 gives 40 m. An angle near zero would
        // divide by almost nothing, so it counts as straight with 1e9.
        const float radius = turn > 1e-4f ? 10.0f * line.spacing / turn : 1e9f;
        shape.tightestRadius = std::min(shape.tightestRadius, radius);
        // Adds up consecutive points with a radius above 1000 m and falls back to zero at the
        // first tighter one.
        straight = radius > 1000.0f ? straight + line.spacing : 0.0f;
        shape.longestStraight = std::max(shape.longestStraight, straight);
    }
    shape.relief = high - low;
    return shape;
}

TEST(TrackLayouts, EightDifferentLoopsOfOneToThreeKilometres)
{
    bool hasHairpins = false, hasRelief = false, hasLongStraight = false, hasOnlySweepers = false;
    std::vector<float> lengths;
    for (int n = 0; n < content::TRACK_COUNT; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        const auto track = content::PrepareTrack(n);
        ASSERT_TRUE(track->IsValid()) << track->error;
        const Shape shape = Measure(track->line);
        EXPECT_GE(shape.length, 1200.0f);
        EXPECT_LE(shape.length, 3000.0f);
        // The inner barrier runs half the road plus the shoulder away from the centre line. A
        // corner radius below that would fold it over itself. With a 14 m road and a 3 m shoulder,
        // the tightest radius must exceed 15 m.
        EXPECT_GT(shape.tightestRadius, track->data.roadWidth * 0.5f + track->data.shoulder + 5.0f)
            << "the inner barrier stays a clean curve";
        // The flags gather over the whole set: one track with the property is enough, and no track
        // needs them all.
        hasHairpins |= shape.tightestRadius < 30.0f;
        hasRelief |= shape.relief > 10.0f;
        hasLongStraight |= shape.longestStraight > 500.0f;
        hasOnlySweepers |= shape.tightestRadius > 50.0f;
        // Compares with the earlier tracks only, which covers each pair once.
        for (float other : lengths) {
            EXPECT_GT(std::abs(other - shape.length), 5.0f) << "each track its own length";
        }
        lengths.push_back(shape.length);
    }
    EXPECT_TRUE(hasHairpins);
    EXPECT_TRUE(hasRelief);
    EXPECT_TRUE(hasLongStraight);
    EXPECT_TRUE(hasOnlySweepers);
}

class BuiltTrack : public ::testing::TestWithParam<int>
{
protected:
    engine::Engine engine;
};

TEST_P(BuiltTrack, HasItsRoadWaypointsGridAndPath)
{
    const auto track = content::PrepareTrack(GetParam());
    ASSERT_NE(content::BuildTrack(track), nullptr);
    for (const char* surface : {"Track/Road", "Track/Barriers", "Track/Ground"}) {
        engine::GameObject* object = engine::GameObject::Find(surface);
        ASSERT_NE(object, nullptr) << surface;
        EXPECT_NE(object->GetComponent<engine::MeshCollider>(), nullptr) << surface;
    }

    engine::GameObject* container = engine::GameObject::Find("Waypoints Container");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->transform().ChildCount(), track->data.waypointCount);
    // The distance from barrier to barrier: the road and a shoulder on both sides.
    const float gap = track->data.roadWidth + 2.0f * track->data.shoulder;
    const glm::vec3 start = track->line.positions[0];
    const glm::vec3 startDirection = track->line.directions[0];
    for (int k = 0; k < container->transform().ChildCount(); ++k) {
        engine::GameObject& waypoint = container->transform().GetChild(k).gameObject();
        SCOPED_TRACE(waypoint.name);
        // The number in the name must match the child's position, because LapCounter in the race
        // harness reads the waypoint's number from its name and recognises it by this tag.
        EXPECT_EQ(waypoint.name, "Waypoint " + std::to_string(k));
        EXPECT_EQ(waypoint.tag, "waypoint");
        auto* trigger = waypoint.GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_GT(trigger->size.x, gap) << "spans the road and verges, barrier to barrier";
        // Centre plus half the height is the top of the box, and centre minus half is its bottom,
        // both relative to the waypoint itself.
        EXPECT_GE(trigger->center.y + trigger->size.y * 0.5f, 4.0f) << "taller than any car";
        EXPECT_LT(trigger->center.y - trigger->size.y * 0.5f, 0.0f) << "reaches below the road";
    }
    // Waypoint 0 marks the start line, where laps begin and end.
    EXPECT_LT(glm::length(container->transform().GetChild(0).Position() - start), 0.01f);

    engine::GameObject* grid = engine::GameObject::Find("StartPositions");
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->transform().ChildCount(), 11);
    for (int slot = 0; slot < grid->transform().ChildCount(); ++slot) {
        const glm::vec3 offset = grid->transform().GetChild(slot).Position() - start;
        // The dot product with the track's direction is the distance along it, negative behind the
        // line, so each slot is more than 5 m back. The next check keeps slots 1 m inside the
        // road's edge: within 6 m of the centre on a 14 m road.
        EXPECT_LT(glm::dot(offset, startDirection), -5.0f) << "slot " << slot << " behind the line";
        EXPECT_LT(std::abs(glm::dot(offset, track->line.rights[0])), track->data.roadWidth * 0.5f - 1.0f);
    }

    engine::GameObject* pathObject = engine::GameObject::Find(engine::AiPath::OBJECT_NAME);
    ASSERT_NE(pathObject, nullptr);
    auto* path = pathObject->GetComponent<engine::AiPath>();
    ASSERT_NE(path, nullptr);
    EXPECT_NEAR(path->Length(), track->line.length, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Tracks, BuiltTrack, ::testing::Range(0, content::TRACK_COUNT));

// A loop of eight points a good track could be made of.
#define CIRCLE                                                                                               \
    "[[100, 0, 0], [70.7, 70.7, 0], [0, 100, 0], [-70.7, 70.7, 0], [-100, 0, 0], [-70.7, -70.7, 0], "        \
    "[0, -100, 0], [70.7, -70.7, 0]]"

// CIRCLE is a macro so that it joins the string literals around it at compile time. The cases that
// use it have a usable line, which leaves the look settings as the reason for refusal.
TEST(TrackFiles, AMissingOrBrokenTrackLogsOneErrorAndBuildsNothing)
{
    struct Case
    {
        // Null stands for a track without a file, which goes through PrepareTrack(99) instead of
        // the parser.
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "no such file"},
        {"{ \"points\": [[0, 0, 0]", "not JSON"},
        {"{ \"points\": [[0, 0, 0], [10, 0, 0]] }", "too few points"},
        {"{ \"roadWidth\": -3, \"points\": [] }", "a road width out of range"},
        {"{ \"points\": [[0, 0], [1, 1], [2, 2], [3, 3], [4, 4], [5, 5], [6, 6], [7, 7]] }",
         "points without elevation"},
        {"{ \"look\": { \"scenery\": { \"trees\": \"ferns\" } }, \"waypoints\": 4, \"points\": " CIRCLE " }",
         "a kind of tree the game does not grow"},
        {"{ \"look\": { \"light\": { \"fogStart\": 900, \"fogEnd\": 100 } }, \"waypoints\": 4, "
         "\"points\": " CIRCLE " }",
         "fog that ends before it starts"},
        {"{ \"look\": { \"palette\": { \"rock\": [0.5, 0.5] } }, \"waypoints\": 4, \"points\": " CIRCLE " }",
         "a palette colour without blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new engine for each case starts with an empty log, so the single line counted below
        // belongs to this case.
        engine::Engine engine;
        std::shared_ptr<content::PreparedTrack> track;
        if (c.text) {
            std::string error;
            auto data = content::ParseTrackData(c.text, error);
            EXPECT_FALSE(data.has_value());
            // ParseTrackData yields only a message, so the failed track is put together by hand
            // before it goes to BuildTrack.
            track = std::make_shared<content::PreparedTrack>();
            track->error = error;
        } else {
            track = content::PrepareTrack(99);
        }
        EXPECT_FALSE(track->IsValid());
        EXPECT_EQ(content::BuildTrack(track), nullptr);
        ASSERT_EQ(engine.log.Lines().size(), 1u);
        EXPECT_EQ(engine.log.Lines()[0].level, engine::LogLevel::ERROR);
        EXPECT_EQ(engine::GameObject::Find("Waypoints Container"), nullptr);
    }
}

} // namespace

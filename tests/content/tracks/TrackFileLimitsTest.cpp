// Track files that would crash the builder or physics, or exhaust memory, are refused before anything
// is built, each with one line naming the file and the field.
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackData.h"
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace {

using nlohmann::json;

// A sound track: a circle of the given radius through the given number of points.
json Circle(int points, double radius)
{
    // Each point is x, z, elevation, and the ring is flat. Individual tests spoil one property of
    // this track, so everything else in it has to stay valid.
    json track = {{"name", "Test Ring"}, {"roadWidth", 14}, {"waypoints", 8}};
    json line = json::array();
    for (int i = 0; i < points; ++i) {
        // The last point stops one step short of a full turn. The loop closes from the last point
        // back to the first, which is therefore not repeated.
        const double angle = 2.0 * M_PI * i / points;
        line.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.0});
    }
    track["points"] = line;
    return track;
}

TEST(TrackFileLimits, EveryBadFileIsRefusedWithItsFieldNamed)
{
    struct Case
    {
        // A function rather than a ready string, so the very large texts are built only while
        // their own case runs.
        std::function<std::string()> text; // the file's bytes
        const char* field;                 // what the error line names
        const char* why;
    };
    // Turns an edit of the sound track into a text producer. The inner lambda copies edit because
    // it outlives this call, and it starts from a fresh circle each time, so no edit leaks into
    // another case.
    auto edited = [](std::function<void(json&)> edit) {
        return [edit] {
            json track = Circle(40, 100.0);
            edit(track);
            return track.dump();
        };
    };
    // The base circle has 40 points about 15.7 m apart. The 1e400 case is spliced into the text
    // because a double cannot hold that number: nlohmann sorts the keys, so the dump begins with
    // {"name":"Test Ring", which is 20 characters, and the insertion at 20 lands right behind that
    // comma.
    const Case cases[] = {
        {edited([](json& t) { t["points"][3][0] = 1e30; }),
         "\"points\"[3] x must be a number from -5000 to 5000", "a coordinate of 10^30"},
        {edited([](json& t) { t["points"][5][2] = 1e9; }),
         "\"points\"[5] elevation must be a number from -500", "an elevation of 10^9"},
        {[] { return Circle(40, 100.0).dump().replace(20, 0, "\"shoulder\": 1e400, "); },
         "number overflow parsing '1e400'", "a number too large for a double"},
        {[] { return Circle(2000, 51000.0).dump(); }, "\"points\"[0] x must be a number from -5000 to 5000",
         "a 320 km circle"},
        {[] { return Circle(2001, 300.0).dump(); }, "\"points\" holds 2001 points; a track has 8 to 2000",
         "too many points"},
        {[] {
             // Each entry is 14 characters, so a million of them come to about 14 MB. The last
             // point has no comma and closes the list, which keeps the text well-formed: its size
             // is the reason for the refusal, not its syntax.
             std::string text = "{\"points\": [";
             for (int i = 0; i < 1000000; ++i) {
                 text += "[1.5, 2.5, 0],";
             }
             return text + "[0, 0, 0]]}";
         },
         "it is larger than 1 MiB", "a million points: the file is refused unread"},
        {edited([](json& t) {
             // Point 9 lies at about (15.6, 98.8), so the step to the moved point is about 301 m
             // long, against 15.7 m elsewhere.
             t["points"][10] = {300.0, 0.0, 0.0};
         }),
         "\"points\"[10] is 301", "one step far longer than the others"},
        {edited([](json& t) {
             for (auto& p : t["points"]) {
                 // The expected count is 0 and not 1, because on a closed loop even the first
                 // point repeats the one before it.
                 p = {5.0, 5.0, 0.0};
             }
         }),
         "\"points\" holds only 0 distinct points; a track needs 8", "all points in one place"},
        {edited([](json& t) {
             for (std::size_t i = 0; i < t["points"].size(); ++i) {
                 // x climbs by 10 to 190 at point 19, reaches 200 at point 20 and falls back to 10
                 // at point 39, so the line reverses on itself at point 20.
                 const double x = i < 20 ? 10.0 * i : 10.0 * (40 - i);
                 t["points"][i] = {x, 0.0, 0.0};
             }
         }),
         "\"points\"[20] turns the line by 180 degrees", "points in a row, out and back"},
        {edited([](json& t) {
             for (std::size_t i = 0; i < t["points"].size(); ++i) {
                 // x swings from side to side ever wider: 0, 2, -4, 6, -8, while z grows by 3. The
                 // expected text stops after the bracket, so the test leaves open which point is
                 // named.
                 t["points"][i] = {(i % 2 ? 1.0 : -1.0) * 2.0 * i, 3.0 * i, 0.0};
             }
         }),
         "\"points\"[", "a zig-zag"},
        {edited([](json& t) {
             // Twenty points run out along z = 0 and twenty come back along z = 6. The two legs
             // are 6 m apart while the road is 14 m wide, so its surfaces would overlap.
             t["points"] = json::array();
             for (int i = 0; i < 20; ++i) {
                 t["points"].push_back({20.0 * i, 0.0, 0.0});
             }
             for (int i = 19; i >= 0; --i) {
                 t["points"].push_back({20.0 * i, 6.0, 0.0});
             }
         }),
         "m² of road: the line runs back along itself", "a loop too thin for its own road"},
        {edited([](json& t) { t["points"][7][2] = 60.0; }), "\"points\"[7] rises 60 m", "a wall in the road"},
        {[] { return Circle(10, 20.0).dump(); }, "a lap of 12", "a lap too short to hold the grid"},
        {edited([](json& t) {
             // Nine points are enough for a track, so the 16 waypoints are what gets refused.
             t["points"] = Circle(9, 100.0)["points"];
             t["waypoints"] = 16;
         }),
         "\"waypoints\" is 16, more than the 9 points", "more waypoints than points"},
        {edited([](json& t) { t["waypoints"] = 8.5; }), "\"waypoints\" must be a whole number, not 8.5",
         "half a waypoint"},
        {edited([](json& t) { t["roadWidth"] = "wide"; }),
         "\"roadWidth\" must be a number from 8 to 30, not \"wide\"", "a text where a number belongs"},
        {edited([](json& t) { t["aiPace"] = 0; }), "\"aiPace\" must be a number from 0.5 to 2",
         "opponents that would never take a corner"},
        {edited([](json& t) { t["name"] = 7; }), "\"name\" must be a text, not 7", "a number for the name"},
        {edited([](json& t) {
             t["colours"] = {{"road", {0.1, "grey", 0.1}}};
         }),
         "\"colours\".\"road\" must be a number, not \"grey\"", "a colour that is not numbers"},
        {edited([](json& t) {
             t["points"][2] = {1.0, 2.0};
         }),
         "\"points\"[2] must be [x, z, elevation]", "a point without elevation"},
        {edited([](json& t) { t["points"][2][1] = nullptr; }), "\"points\"[2] z must be a number",
         "a point with null in it"},
        {edited([](json& t) { t.erase("points"); }), "\"points\" is missing", "no points"},
        {edited([](json& t) {
             // nlohmann reads a braced list of pairs that start with a text as an object, so this
             // is {"x": 1} and not a nested list.
             t["points"] = {{"x", 1}};
         }),
         "\"points\" must be a list", "points as an object"},
        {[] { return std::string("[1, 2, 3]"); }, "a track file holds one JSON object", "not an object"},
        {[] { return std::string(500000, '[') + std::string(500000, ']'); },
         "a track file holds one JSON object", "deeply nested lists"},
        {[] { return std::string("{\"points\": [[0, 0, 0]"); }, "parse error", "cut short"},
        {[] { return std::string(); }, "parse error", "empty"},
    };
    enginetest::TempFolder folder;
    const std::string path = folder / "track.json";
    enginetest::TempFolder::Write(path, Circle(40, 100.0).dump());
    std::string error;
    // The unedited track must load first. If it were refused, the cases below could fail for a
    // reason that has nothing to do with their edits.
    ASSERT_TRUE(content::LoadTrackData(path, error).has_value()) << "the base track is sound: " << error;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        enginetest::TempFolder::Write(path, c.text());
        // Cleared so that the message of the previous case cannot satisfy the checks of this one.
        error.clear();
        EXPECT_FALSE(content::LoadTrackData(path, error).has_value());
        // The first and last places where the path occurs must be the same, so it is named once.
        // Both searches also agree when the path is absent, which is why the next check is needed.
        EXPECT_EQ(error.rfind(path, std::string::npos), error.find(path)) << "one line: " << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(TrackFileLimits, FolderOrMissingFileIsRefusedAndBuildsNothing)
{
    enginetest::TempFolder folder;
    const std::string cases[] = {folder.Path().string(), folder / "missing.json"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(content::LoadTrackData(path, error).has_value());
        // Position 0 means that the message begins with this text. The reason after "it " is left
        // open, since a folder and a missing file fail differently.
        EXPECT_EQ(error.find("Cannot read track file " + path + ": it "), 0u) << error;
    }

    engine::Engine engine;
    // The error is expected here, so it is not echoed, but ErrorCount still includes it.
    engine.log.SetEchoErrors(false);
    auto prepared = std::make_shared<content::PreparedTrack>();
    // Only the error text is kept and the data stays as constructed, which gives BuildTrack a
    // prepared track that has failed.
    content::LoadTrackData(folder.Path().string(), prepared->error);
    EXPECT_EQ(content::BuildTrack(prepared), nullptr);
    EXPECT_EQ(engine.log.ErrorCount(), 1);
    EXPECT_EQ(engine::GameObject::Find("StartPositions"), nullptr);
}

TEST(TrackFileLimits, SoundTrackAtTheLimitsBuilds)
{
    json track = Circle(2000, 3000.0); // 18.8 km of lap in steps of 9.4 m
    // Only point 0 is raised, so the line climbs 4 m on the lap's last step and drops again on its
    // first, about 0.42 m per metre. The refused wall rises 60 m within a step of 15.7 m.
    track["points"][0][2] = 4.0;       // a gentle rise over one step
    std::string error;
    const auto data = content::ParseTrackData(track.dump(), error);
    ASSERT_TRUE(data.has_value()) << error;
    const auto prepared = content::PrepareTrackData(*data);
    // The full circle is about 18,850 m, so 50 m of tolerance is under 0.3 percent.
    EXPECT_NEAR(prepared->line.length, 2.0 * M_PI * 3000.0, 50.0);
}

} // namespace

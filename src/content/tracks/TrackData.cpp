/*
 * Turns the JSON text of a track into a checked TrackData, or into one line saying what is wrong
 * with it. LoadTrackData reads the file under a size cap and passes the text to ParseTrackData,
 * which parses it and calls Read. The helpers throw BadTrack at the first bad field, and
 * ParseTrackData turns exceptions into the error text. Read takes the road width and waypoint
 * count before the points, because CheckShape weighs the finished line against both.
 */
#include "content/tracks/TrackData.h"

#include "engine/platform/TextFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace content {

namespace {

using nlohmann::json;

constexpr double DISTINCT_POINT = 0.5; // m; closer points count as one
constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

// A track file that cannot be built; the message names the field at fault.
struct BadTrack : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A value as an error line shows it; lists and objects only by kind, since they can nest without end.
std::string Shown(const json& value)
{
    if (value.is_array()) {
        return "a list of " + std::to_string(value.size());
    }
    if (value.is_object()) {
        return "an object";
    }
    // With the replace handler, broken UTF-8 is written as a replacement character; the default
    // handler would throw here and hide the error being reported.
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// A stream writes six significant digits and drops trailing zeros, so a limit of 8.0 reads "8"
// where std::to_string would give "8.000000".
std::string Number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Both ends of the range are allowed. The type is tested first because get<double>() on text or a
// list throws the JSON library's own error, which would not name the field.
double NumberIn(const json& value, const std::string& field, double low, double high)
{
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < low ||
        value.get<double>() > high) {
        throw BadTrack(field + " must be a number from " + Number(low) + " to " + Number(high) + ", not " +
                       Shown(value));
    }
    return value.get<double>();
}

// A missing key gives the fallback, unchecked. A key that is there must hold a number in range, so
// an explicit null is refused and does not count as left out.
float Field(const json& root, const char* key, float fallback, double low, double high)
{
    return root.contains(key)
               ? static_cast<float>(NumberIn(root.at(key), std::string("\"") + key + "\"", low, high))
               : fallback;
}

int WaypointCount(const json& root, int fallback)
{
    if (!root.contains("waypoints")) {
        return fallback;
    }
    const json& value = root.at("waypoints");
    const double count = NumberIn(value, "\"waypoints\"", TrackData::MIN_WAYPOINTS, TrackData::MAX_WAYPOINTS);
    // Judged by value and not by how it is written: 16.0 passes, 16.5 does not. The range check
    // above has already made the cast to int fit.
    if (count != std::floor(count)) {
        throw BadTrack("\"waypoints\" must be a whole number, not " + Shown(value));
    }
    return static_cast<int>(count);
}

glm::vec3 Colour(const json& colours, const char* key, const glm::vec3& fallback)
{
    if (!colours.contains(key)) {
        return fallback;
    }
    const json& c = colours.at(key);
    const std::string field = std::string("\"colours\".\"") + key + "\"";
    if (!c.is_array() || c.size() != 3) {
        throw BadTrack(field + " must be [r, g, b], not " + Shown(c));
    }
    glm::vec3 colour;
    for (int i = 0; i < 3; ++i) {
        if (!c[i].is_number() || !std::isfinite(c[i].get<double>())) {
            throw BadTrack(field + " must be a number, not " + Shown(c[i]));
        }
        // A number outside 0..1 is pulled to the nearest end and not refused, so 1.5 becomes 1;
        // only a wrong type or list length is an error.
        colour[i] = static_cast<float>(std::clamp(c[i].get<double>(), 0.0, 1.0));
    }
    return colour;
}

void ReadColours(const json& root, TrackData& data)
{
    if (!root.contains("colours")) {
        return;
    }
    const json& colours = root.at("colours");
    if (!colours.is_object()) {
        throw BadTrack("\"colours\" must be an object, not " + Shown(colours));
    }
    // Each colour passes its present value as the fallback, so a key left out keeps the default
    // from TrackData.
    data.roadColour = Colour(colours, "road", data.roadColour);
    data.barrierColour = Colour(colours, "barrier", data.barrierColour);
    data.groundColour = Colour(colours, "ground", data.groundColour);
    data.lineColour = Colour(colours, "line", data.lineColour);
}

glm::vec3 Point(const json& p, std::size_t index)
{
    const std::string field = "\"points\"[" + std::to_string(index) + "]";
    if (!p.is_array() || p.size() != 3) {
        throw BadTrack(field + " must be [x, z, elevation], not " + Shown(p));
    }
    const double x = NumberIn(p[0], field + " x", -TrackData::COORDINATE_LIMIT, TrackData::COORDINATE_LIMIT);
    const double z = NumberIn(p[1], field + " z", -TrackData::COORDINATE_LIMIT, TrackData::COORDINATE_LIMIT);
    const double y =
        NumberIn(p[2], field + " elevation", -TrackData::ELEVATION_LIMIT, TrackData::ELEVATION_LIMIT);
    // The file puts elevation last, the world has it as y: [10, 20, 3] becomes (10, 3, 20).
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void ReadPoints(const json& root, TrackData& data)
{
    if (!root.contains("points")) {
        throw BadTrack("\"points\" is missing");
    }
    const json& points = root.at("points");
    if (!points.is_array()) {
        throw BadTrack("\"points\" must be a list of [x, z, elevation], not " + Shown(points));
    }
    // Checked before a single point is converted, which bounds the work and the memory. This is
    // the raw count; CheckShape later counts the distinct ones.
    if (points.size() < TrackData::MIN_POINTS || points.size() > TrackData::MAX_POINTS) {
        throw BadTrack("\"points\" holds " + std::to_string(points.size()) + " points; a track has " +
                       std::to_string(TrackData::MIN_POINTS) + " to " +
                       std::to_string(TrackData::MAX_POINTS));
    }
    data.points.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        data.points.push_back(Point(points[i], i));
    }
}

// Between neighbouring steps across the ground the line turns at most MAX_TURN_DEG: a sharper turn
// folds the road back onto itself.
void CheckTurns(const TrackData& data)
{
    const std::size_t n = data.points.size();
    std::vector<std::pair<std::size_t, glm::dvec2>> steps; // the point a step ends at, and the step
    for (std::size_t i = 0; i < n; ++i) {
        const glm::dvec3 a(data.points[i]), b(data.points[(i + 1) % n]);
        const glm::dvec2 step(b.x - a.x, b.z - a.z);
        // A very short step has no dependable direction, so it is left out and the turn is
        // measured between the longer steps on either side of it.
        if (glm::length(step) >= DISTINCT_POINT) {
            steps.emplace_back((i + 1) % n, step);
        }
    }
    // The last step is compared with the first, so the turn where the loop closes is checked too.
    // With no steps the body never runs, and the modulo by zero is not reached.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const glm::dvec2 u = steps[k].second, v = steps[(k + 1) % steps.size()].second;
        // The atan2 of cross and dot product gives the signed angle between two steps, and abs
        // treats left and right alike. Steps (10, 0) then (0, 10) give cross 100 and dot 0, so 90
        // degrees; (10, 0) then (-10, 0) gives 180, which is refused.
        const double turn = std::abs(std::atan2(u.x * v.y - u.y * v.x, glm::dot(u, v))) * 180.0 / M_PI;
        if (turn > TrackData::MAX_TURN_DEG) {
            throw BadTrack("\"points\"[" + std::to_string(steps[k].first) + "] turns the line by " +
                           Number(turn) + " degrees; at most " + Number(TrackData::MAX_TURN_DEG));
        }
    }
}

// The closed line must be drivable: short enough steps, not too steep, and a loop that encloses ground.
void CheckShape(const TrackData& data)
{
    const std::size_t n = data.points.size();
    double length = 0.0, area = 0.0;
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo pairs the last point with the first, so the closing segment meets the same
        // limits as the others.
        const glm::dvec3 a(data.points[i]), b(data.points[(i + 1) % n]);
        const double flat = std::hypot(b.x - a.x, b.z - a.z);
        const std::string field = "\"points\"[" + std::to_string((i + 1) % n) + "]";
        if (flat > TrackData::MAX_SEGMENT) {
            throw BadTrack(field + " is " + Number(flat) + " m from the point before it; at most " +
                           Number(TrackData::MAX_SEGMENT) + " m");
        }
        // The climb is measured over at least DISTINCT_POINT. A 20 m step may rise 10 m, while two
        // points at the same spot may still differ by 0.25 m in height.
        if (std::abs(b.y - a.y) > TrackData::MAX_GRADE * std::max(flat, DISTINCT_POINT)) {
            throw BadTrack(field + " rises " + Number(std::abs(b.y - a.y)) + " m over " + Number(flat) +
                           " m; a track climbs at most 1 in " + Number(1.0 / TrackData::MAX_GRADE));
        }
        distinct += flat >= DISTINCT_POINT ? 1 : 0;
        length += flat;
        // Shoelace sum: it adds up to twice the enclosed area, positive or negative depending on
        // the driving direction, hence the abs and the half below.
        area += a.x * b.z - b.x * a.z;
    }
    CheckTurns(data);
    if (distinct < TrackData::MIN_POINTS) {
        throw BadTrack("\"points\" holds only " + std::to_string(distinct) +
                       " distinct points; a track needs " + std::to_string(TrackData::MIN_POINTS));
    }
    if (length < TrackData::MIN_LAP || length > TrackData::MAX_LAP) {
        throw BadTrack("\"points\" make a lap of " + Number(length) + " m; a lap is " +
                       Number(TrackData::MIN_LAP) + " m to " + Number(TrackData::MAX_LAP) + " m");
    }
    // A loop enclosing less ground than its own road covers runs back along itself (points in a row).
    const double road = length * data.roadWidth;
    // A 100 m square sums to 20000, so it encloses 10000 m². Its 400 m lap at 14 m wide covers
    // 5600 m² of road, and it passes. Points in a row enclose nothing and fail.
    if (std::abs(area) * 0.5 < road) {
        throw BadTrack("\"points\" enclose " + Number(std::abs(area) * 0.5) +
                       " m² of ground, less than their " + Number(road) +
                       " m² of road: the line runs back along itself");
    }
    // The default count is held to this as well: a file with 8 points must give its own
    // "waypoints", since the default is 16.
    if (data.waypointCount > static_cast<int>(n)) {
        throw BadTrack("\"waypoints\" is " + std::to_string(data.waypointCount) + ", more than the " +
                       std::to_string(n) + " points");
    }
}

TrackData Read(const json& root)
{
    if (!root.is_object()) {
        throw BadTrack("a track file holds one JSON object, not " + Shown(root));
    }
    TrackData data;
    if (root.contains("name")) {
        if (!root.at("name").is_string()) {
            throw BadTrack("\"name\" must be a text, not " + Shown(root.at("name")));
        }
        data.name = root.at("name").get<std::string>();
    } else {
        data.name = "Track";
    }
    data.roadWidth = Field(root, "roadWidth", data.roadWidth, 8.0, 30.0);
    data.shoulder = Field(root, "shoulder", data.shoulder, 0.0, 6.0);
    data.barrierHeight = Field(root, "barrierHeight", data.barrierHeight, 0.5, 4.0);
    data.waypointCount = WaypointCount(root, data.waypointCount);
    data.aiPace = Field(root, "aiPace", data.aiPace, 0.5, 2.0);
    ReadColours(root, data);
    ReadPoints(root, data);
    CheckShape(data);
    if (root.contains("look")) {
        ReadTrackLook(root.at("look"), data.look);
    }
    return data;
}

} // namespace

std::optional<TrackData> ParseTrackData(const std::string& text, std::string& outError)
{
    try {
        return Read(json::parse(text));
    } catch (const std::exception& e) {
        outError = e.what();
        return std::nullopt;
    }
}

std::optional<TrackData> LoadTrackData(const std::string& path, std::string& outError)
{
    std::string why;
    const std::optional<std::string> text = engine::ReadTextFile(path, MAX_FILE_BYTES, why);
    if (!text) {
        outError = "Cannot read track file " + path + ": it " + why;
        return std::nullopt;
    }
    std::optional<TrackData> data = ParseTrackData(*text, outError);
    if (!data) {
        // ParseTrackData has left the bare reason in outError; here the path is put in front of
        // it.
        outError = "Bad track file " + path + ": " + outError;
    }
    return data;
}

} // namespace content

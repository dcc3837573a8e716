#include "content/tracks/TrackData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace content {

namespace {

using nlohmann::json;

glm::vec3 Colour(const json& colours, const char* key, const glm::vec3& fallback)
{
    if (!colours.contains(key)) {
        return fallback;
    }
    const json& c = colours.at(key);
    if (!c.is_array() || c.size() != 3) {
        throw std::runtime_error(std::string("colour \"") + key + "\" must be [r, g, b]");
    }
    return glm::clamp(glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()), 0.0f, 1.0f);
}

float Number(const json& root, const char* key, float fallback, float low, float high)
{
    if (!root.contains(key)) {
        return fallback;
    }
    const float value = root.at(key).get<float>();
    if (!(value >= low && value <= high)) {
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    }
    return value;
}

TrackData Read(const json& root)
{
    TrackData data;
    data.name = root.value("name", std::string("Track"));
    data.roadWidth = Number(root, "roadWidth", data.roadWidth, 8.0f, 30.0f);
    data.shoulder = Number(root, "shoulder", data.shoulder, 0.0f, 6.0f);
    data.barrierHeight = Number(root, "barrierHeight", data.barrierHeight, 0.5f, 4.0f);
    data.waypointCount = static_cast<int>(Number(root, "waypoints", 16.0f, 4.0f, 64.0f));
    if (root.contains("colours")) {
        const json& colours = root.at("colours");
        data.roadColour = Colour(colours, "road", data.roadColour);
        data.barrierColour = Colour(colours, "barrier", data.barrierColour);
        data.groundColour = Colour(colours, "ground", data.groundColour);
        data.lineColour = Colour(colours, "line", data.lineColour);
    }
    const json& points = root.at("points");
    for (const json& p : points) {
        if (!p.is_array() || p.size() != 3) {
            throw std::runtime_error("every point must be [x, z, elevation]");
        }
        data.points.emplace_back(p[0].get<float>(), p[2].get<float>(), p[1].get<float>());
    }
    if (data.points.size() < 8) {
        throw std::runtime_error("a track needs at least 8 points");
    }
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
    std::ifstream file(path);
    if (!file) {
        outError = "Cannot read track file " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::optional<TrackData> data = ParseTrackData(text.str(), outError);
    if (!data) {
        outError = "Bad track file " + path + ": " + outError;
    }
    return data;
}

} // namespace content

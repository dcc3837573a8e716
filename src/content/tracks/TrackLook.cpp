/*
 * Reads the optional look of a track from JSON over values that are already in place, and turns
 * the sun's two angles into a direction. ReadTrackLook hands the palette, light and scenery
 * objects to a reader each, and those go through small helpers for colours, numbers and names. A
 * missing key leaves its field as it was, and a bad value throws with the key's name. Fields read
 * before the throw keep their new values, so a look must not be used after a failed read. Keys
 * that no reader asks for are ignored.
 */
#include "content/tracks/TrackLook.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace content {

namespace {

using nlohmann::json;

[[noreturn]] void Bad(const std::string& key, const char* what)
{
    throw std::runtime_error("look \"" + key + "\" " + what);
}

// A wrong form is an error, but a channel out of range is clamped: [1.2, 0.5, -0.1] becomes [1,
// 0.5, 0].
void ReadColour(const json& object, const char* key, glm::vec3& out)
{
    if (!object.contains(key)) {
        return;
    }
    const json& c = object.at(key);
    // The array and size tests must come first, since they guard the indexing after them.
    if (!c.is_array() || c.size() != 3 || !c[0].is_number() || !c[1].is_number() || !c[2].is_number()) {
        Bad(key, "must be [r, g, b]");
    }
    out = glm::clamp(glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()), 0.0f, 1.0f);
}

void ReadNumber(const json& object, const char* key, float low, float high, float& out)
{
    if (!object.contains(key)) {
        return;
    }
    const json& v = object.at(key);
    // Unlike colours, numbers out of range are refused, not clamped; both limits are allowed.
    // Written as a negated "inside" test, so that a NaN is refused too.
    if (!v.is_number() || !(v.get<float>() >= low && v.get<float>() <= high)) {
        Bad(key, "is out of range");
    }
    out = v.get<float>();
}

template <class T>
void ReadName(const json& object, const char* key, std::initializer_list<std::pair<const char*, T>> names,
              T& out)
{
    if (!object.contains(key)) {
        return;
    }
    const json& v = object.at(key);
    if (v.is_string()) {
        for (const auto& [name, value] : names) {
            if (v.get<std::string>() == name) {
                out = value;
                return;
            }
        }
    }
    // Reached by an unknown name and also by a value that isn't a string.
    Bad(key, "names no known kind");
}

void ReadPalette(const json& p, TrackLook& look)
{
    ReadColour(p, "ground", look.groundColour);
    ReadColour(p, "groundAlt", look.groundAltColour);
    ReadColour(p, "foliage", look.foliageColour);
    ReadColour(p, "foliageAlt", look.foliageAltColour);
    ReadColour(p, "rock", look.rockColour);
    ReadColour(p, "accent", look.accentColour);
    ReadColour(p, "accentAlt", look.accentAltColour);
}

void ReadLight(const json& l, TrackLook& look)
{
    ReadNumber(l, "sunElevation", 2.0f, 90.0f, look.sunElevationDeg);
    ReadNumber(l, "sunAzimuth", -360.0f, 360.0f, look.sunAzimuthDeg);
    ReadColour(l, "sun", look.sunColour);
    ReadColour(l, "sky", look.skyColour);
    ReadColour(l, "horizon", look.horizonColour);
    ReadNumber(l, "ambient", 0.0f, 2.0f, look.ambient);
    ReadNumber(l, "fogStart", 0.0f, 5000.0f, look.fogStart);
    ReadNumber(l, "fogEnd", 1.0f, 10000.0f, look.fogEnd);
    ReadNumber(l, "shadow", 0.0f, 1.0f, look.shadowStrength);
    // Checked after both are read, as either may come from the defaults. A file that sets just
    // fogStart to 2000 fails here against the default fogEnd of 1400, and the error names fogEnd.
    if (look.fogEnd <= look.fogStart) {
        Bad("fogEnd", "must lie beyond fogStart");
    }
}

void ReadScenery(const json& s, TrackLook& look)
{
    ReadName<TreeKind>(s, "trees",
                       {{"none", TreeKind::NONE},
                        {"broadleaf", TreeKind::BROADLEAF},
                        {"pine", TreeKind::PINE},
                        {"snowpine", TreeKind::SNOW_PINE},
                        {"palm", TreeKind::PALM},
                        {"cactus", TreeKind::CACTUS},
                        {"autumn", TreeKind::AUTUMN}},
                       look.trees);
    ReadNumber(s, "treeDensity", 0.0f, 3.0f, look.treeDensity);
    ReadNumber(s, "rocks", 0.0f, 3.0f, look.rocks);
    ReadNumber(s, "buildings", 0.0f, 3.0f, look.buildings);
    ReadNumber(s, "containers", 0.0f, 3.0f, look.containers);
    // The two flags are folded into one word and unfolded after reading, so a missing key keeps
    // them. "off" means posts without light, and "none" clears both flags, so lit lamps without
    // posts can't come out of here.
    std::string lamps = look.hasLamps ? (look.areLampsLit ? "lit" : "off") : "none";
    ReadName<std::string>(s, "lamps", {{"none", "none"}, {"off", "off"}, {"lit", "lit"}}, lamps);
    look.hasLamps = lamps != "none";
    look.areLampsLit = lamps == "lit";
    // Read as a number and cut to a whole one, so 2.9 stands become 2.
    float stands = static_cast<float>(look.stands);
    ReadNumber(s, "stands", 0.0f, 8.0f, stands);
    look.stands = static_cast<int>(stands);
    float billboards = static_cast<float>(look.billboards);
    ReadNumber(s, "billboards", 0.0f, 40.0f, billboards);
    look.billboards = static_cast<int>(billboards);
    ReadName<HorizonKind>(s, "horizon",
                          {{"hills", HorizonKind::HILLS},
                           {"mountains", HorizonKind::MOUNTAINS},
                           {"mesas", HorizonKind::MESAS},
                           {"skyline", HorizonKind::SKYLINE}},
                          look.horizon);
    ReadNumber(s, "horizonHeight", 10.0f, 400.0f, look.horizonHeight);
    // Kept as text, but limited to the words that the ground code compares with.
    ReadName<std::string>(
        s, "water",
        {{"none", "none"}, {"north", "north"}, {"south", "south"}, {"east", "east"}, {"west", "west"}},
        look.water);
}

} // namespace

// Already unit length, since the cosine of the elevation scales a unit circle and its sine fills
// the height. At 45 and 140 degrees it gives about (0.45, 0.71, -0.54): halfway up, toward +x and
// -z.
glm::vec3 TrackLook::SunDirection() const
{
    const float elevation = glm::radians(sunElevationDeg);
    const float azimuth = glm::radians(sunAzimuthDeg);
    return {std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
            std::cos(elevation) * std::cos(azimuth)};
}

void ReadTrackLook(const json& object, TrackLook& look)
{
    if (!object.is_object()) {
        throw std::runtime_error("\"look\" must be an object");
    }
    // The sections are read in this order, whatever their order in the file.
    for (const auto& [key, read] :
         {std::pair<const char*, void (*)(const json&, TrackLook&)>{"palette", ReadPalette},
          {"light", ReadLight},
          {"scenery", ReadScenery}}) {
        if (object.contains(key)) {
            if (!object.at(key).is_object()) {
                throw std::runtime_error(std::string("look \"") + key + "\" must be an object");
            }
            read(object.at(key), look);
        }
    }
}

} // namespace content

#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace content {

// What grows and stands beside a track.
enum class TreeKind
{
    NONE,
    BROADLEAF, // round crowns
    PINE,      // stacked cones
    SNOW_PINE, // pines with white tips
    PALM,
    CACTUS,
    AUTUMN // round crowns in the palette's warm colours
};

enum class HorizonKind
{
    HILLS,     // rolling green hills
    MOUNTAINS, // peaks with snow
    MESAS,     // flat-topped desert rocks
    SKYLINE    // a far city
};

// The look of one track, the optional "look" object of its file (every key optional):
//   "palette": {"ground", "groundAlt", "foliage", "foliageAlt", "rock", "accent", "accentAlt"}: [r, g, b]
//   "light":   {"sunElevation" deg 2..90, "sunAzimuth" deg (0 north/+z, 90 east/+x), "sun" [r, g, b],
//               "sky" [..], "horizon" [..], "ambient" 0..2, "fogStart" m, "fogEnd" m, "shadow" 0..1}
//   "scenery": {"trees" kind, "treeDensity" 0..3, "rocks" 0..3, "buildings" 0..3, "containers" 0..3,
//               "lamps" "none"|"off"|"lit", "stands" 0..8, "billboards" 0..40, "horizon" kind,
//               "horizonHeight" m 10..400, "water" "none"|"north"|"south"|"east"|"west"}
// Kinds are named in lower case: "broadleaf", "pine", "snowpine", "palm", "cactus", "autumn", "none";
// "hills", "mountains", "mesas", "skyline".
struct TrackLook
{
    glm::vec3 groundColour{0.32f, 0.52f, 0.28f};
    glm::vec3 groundAltColour{0.4f, 0.58f, 0.3f};
    glm::vec3 foliageColour{0.18f, 0.42f, 0.18f};
    glm::vec3 foliageAltColour{0.3f, 0.5f, 0.2f};
    glm::vec3 rockColour{0.55f, 0.53f, 0.5f};
    glm::vec3 accentColour{0.85f, 0.2f, 0.15f};
    glm::vec3 accentAltColour{0.15f, 0.4f, 0.8f};

    float sunElevationDeg = 45.0f;
    float sunAzimuthDeg = 140.0f;
    glm::vec3 sunColour{1.0f, 0.95f, 0.85f};
    glm::vec3 skyColour{0.3f, 0.52f, 0.85f};
    glm::vec3 horizonColour{0.72f, 0.82f, 0.92f};
    float ambient = 0.6f;
    float fogStart = 150.0f;
    float fogEnd = 1400.0f;
    float shadowStrength = 0.65f;

    TreeKind trees = TreeKind::BROADLEAF;
    float treeDensity = 1.0f;
    float rocks = 0.5f;
    float buildings = 0.0f;
    float containers = 0.0f;
    bool hasLamps = true;
    bool areLampsLit = false;
    int stands = 2;
    int billboards = 6;
    HorizonKind horizon = HorizonKind::HILLS;
    float horizonHeight = 70.0f;
    std::string water = "none";

    // The direction toward the sun, unit length.
    glm::vec3 SunDirection() const;
};

// Reads a track file's "look" object over the defaults in look; throws std::runtime_error naming the
// key on a bad value.
void ReadTrackLook(const nlohmann::json& object, TrackLook& look);

} // namespace content

#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Image;
}

class RaceManager;

// How the map lays the track out in its square: the line's extent from above, centred, at one scale for
// both sides, with world +x to the right and world +z up. The map's road picture and its car marks
// share it, so the marks ride on the drawn road.
struct MapFrame
{
    glm::vec2 low{0.0f};    // world x, z at the extent's corner
    glm::vec2 high{1.0f};   // world x, z at the opposite corner
    float scale = 1.0f;     // map units per metre
    glm::vec2 origin{0.0f}; // map point of the extent's left top corner

    static MapFrame Fit(const std::vector<glm::vec3>& line, float side, float margin);
    // Map units from the left top corner, y down.
    glm::vec2 ToMap(const glm::vec3& world) const;
};

struct TrackMapSettings
{
    engine::Weak<engine::Image> road;       // the road picture, "TrackMaps/" + track number
    engine::Weak<engine::GameObject> marks; // a mark per car is made under it
    float side = 200.0f;                    // reference pixels, the map square
    float margin = 12.0f;                   // reference pixels kept clear round the road

    bool operator==(const TrackMapSettings&) const = default;
};

// A small map of the track with every car of the race on it: the player's mark above the others.
class TrackMap : public engine::ComponentWith<TrackMap, TrackMapSettings>
{
public:
    static constexpr float MARK_SIZE = 11.0f;        // reference pixels, an opponent's mark
    static constexpr float PLAYER_MARK_SIZE = 16.0f; // the player's
    static constexpr const char* PICTURE_PATH = "TrackMaps/";
    static constexpr float PICTURE_SIDE = 256.0f; // pixels of the road picture, square

    TrackMap() = default;
    TrackMap(const TrackMap& other) : ComponentWith(other) {}

    void LateUpdate() override;

    // The marks in race order of creation: the player's car first. Empty until the race is set up.
    int MarkCount() const { return static_cast<int>(cars.size()); }
    // Where mark n sits on the map, reference pixels from the map's left top corner.
    glm::vec2 MarkAt(int n) const;

private:
    bool SetUp();

    struct Mark
    {
        engine::Weak<engine::GameObject> car;
        engine::Weak<engine::GameObject> mark;
    };
    bool isSetUp = false;
    MapFrame frame;
    std::vector<Mark> cars;
};

#pragma once

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackData.h"

#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

namespace content {

// What the drawn dress of a track needs to know about its centre line, worked out once: how each
// sample turns, where the racing line runs, how high the road stands over the field, and how far any
// spot of the field is from the road.
class TrackShape
{
public:
    TrackShape(const TrackData& data, const CentreLine& line);

    const TrackData& data;
    const CentreLine& line;
    float groundY = 0.0f;            // the field's height (under the lowest road)
    float kerbHalf = 7.0f;           // m from the centre to the road's edge
    float edgeHalf = 8.5f;           // m from the centre to the barrier's inner face
    glm::vec2 low{0.0f}, high{0.0f}; // the centre line's extent (x, z)

    // Turn per metre at a sample (radians; > 0 turning right), smoothed over a few car lengths.
    float Turn(int i) const { return turns[static_cast<std::size_t>(line.Wrap(i))]; }
    // 0 on a straight .. 1 in a tight corner.
    float Cornering(int i) const;
    // The racing line's offset from the centre at a sample, m (> 0 to the right).
    float RacingOffset(int i) const { return racing[static_cast<std::size_t>(line.Wrap(i))]; }
    // How far the road at a sample stands above the field, m.
    float Height(int i) const { return line.positions[static_cast<std::size_t>(line.Wrap(i))].y - groundY; }
    // How far the field reaches under the road's side slope at a sample, from the centre, m.
    float Footprint(int i) const;
    // Distance on the field from the centre line (ignoring height), and the nearest sample.
    float DistanceToLine(const glm::vec2& xz, int* outNearest = nullptr) const;
    // Whether a round thing of this radius at xz stands clear of the road, its barriers and slopes.
    bool IsClear(const glm::vec2& xz, float radius) const;
    // The samples where the drawn road has its cross-sections, ascending from 0: every sample in
    // corners, every fourth on straights.
    const std::vector<int>& Stations() const { return stations; }

private:
    static constexpr float CELL = 24.0f; // m, side of the lookup grid's cells
    long long CellKey(int cx, int cz) const
    {
        return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cz);
    }

    std::vector<float> turns;
    std::vector<float> racing;
    std::vector<int> stations;
    std::unordered_map<long long, std::vector<int>> cells;
};

} // namespace content

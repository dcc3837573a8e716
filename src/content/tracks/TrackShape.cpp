/*
 * Works out in its constructor what the dressing of a track asks about its closed centre line:
 * turn, racing line, cross-section samples and a grid for finding the nearest sample. The other
 * methods only read these results. It keeps references to the track data and the line, so both
 * must outlive it, and the line must not change afterwards, as the grid holds indices into it.
 */
#include "content/tracks/TrackShape.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float TIGHT_TURN = 1.0f / 45.0f; // rad/m: a 45 m radius counts as a tight corner

// A weighted average round the closed lap, with weights falling off evenly to both sides. A reach
// of 1 weighs 0.5, 1, 0.5, so a lone 4 among zeros becomes 2. The double modulo keeps indices
// valid below zero.
std::vector<float> Smooth(const std::vector<float>& values, int reach)
{
    const int n = static_cast<int>(values.size());
    std::vector<float> out(values.size(), 0.0f);
    for (int i = 0; i < n; ++i) {
        float sum = 0.0f, weight = 0.0f;
        for (int k = -reach; k <= reach; ++k) {
            const float w = 1.0f - std::abs(static_cast<float>(k)) / static_cast<float>(reach + 1);
            sum += values[static_cast<std::size_t>(((i + k) % n + n) % n)] * w;
            weight += w;
        }
        out[static_cast<std::size_t>(i)] = sum / weight;
    }
    return out;
}

} // namespace

TrackShape::TrackShape(const TrackData& data, const CentreLine& line) : data(data), line(line)
{
    const int n = line.Count();
    kerbHalf = data.roadWidth * 0.5f;
    edgeHalf = kerbHalf + data.shoulder;
    groundY = 1e9f;
    low = glm::vec2(1e9f);
    high = glm::vec2(-1e9f);
    for (const glm::vec3& p : line.positions) {
        groundY = std::min(groundY, p.y);
        low = glm::min(low, glm::vec2(p.x, p.z));
        high = glm::max(high, glm::vec2(p.x, p.z));
    }
    groundY -= 0.3f; // as the field the cars could fall onto

    std::vector<float> raw(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const glm::vec3& a = line.directions[static_cast<std::size_t>(line.Wrap(i - 1))];
        const glm::vec3& b = line.directions[static_cast<std::size_t>(line.Wrap(i + 1))];
        const float sine = glm::cross(a, b).y;
        // The two directions lie two spacings apart, hence the divisor. On a 45 m radius with 2 m
        // spacing they differ by 4/45 = 0.089 rad, and a quarter of that is TIGHT_TURN. The clamp
        // keeps rounding from pushing asin out of its range, which would give NaN.
        raw[static_cast<std::size_t>(i)] = std::asin(std::clamp(sine, -1.0f, 1.0f)) / (2.0f * line.spacing);
    }
    const int reach = std::max(1, static_cast<int>(8.0f / line.spacing));
    turns = Smooth(raw, reach);
    // The racing line hugs the inside of a corner and drifts back out along the straights.
    const std::vector<float> wide = Smooth(raw, std::max(1, static_cast<int>(30.0f / line.spacing)));
    racing.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float pull = std::clamp(wide[static_cast<std::size_t>(i)] / TIGHT_TURN, -1.0f, 1.0f);
        // Stays 2.2 m inside the road's edge: a half width of 7 m allows 4.8 m to either side.
        racing[static_cast<std::size_t>(i)] = pull * (kerbHalf - 2.2f);
    }

    // Cross-sections every sample in corners (kerb blocks, a true edge), every fourth on straights.
    for (int i = 0; i < n;) {
        stations.push_back(i);
        const float turn = std::abs(turns[static_cast<std::size_t>(i)]);
        // In radii: every sample below 150 m, every second up to about 560 m, every fourth beyond.
        const int step = turn > 0.3f * TIGHT_TURN ? 1 : (turn > 0.08f * TIGHT_TURN ? 2 : 4);
        i += step;
    }

    for (int i = 0; i < n; ++i) {
        const glm::vec3& p = line.positions[static_cast<std::size_t>(i)];
        cells[CellKey(static_cast<int>(std::floor(p.x / CELL)), static_cast<int>(std::floor(p.z / CELL)))]
            .push_back(i);
    }
}

float TrackShape::Cornering(int i) const
{
    return std::clamp(std::abs(Turn(i)) / TIGHT_TURN, 0.0f, 1.0f);
}

// The lowest road stands 0.3 m above the field and so has no slope. At a height of 2.3 m the slope
// adds 2 * 1.5 = 3 m, which puts the footprint at edgeHalf + 3.8.
float TrackShape::Footprint(int i) const
{
    // Barrier, then a slope of one in one and a half down to the field.
    return edgeHalf + 0.8f + std::max(0.0f, Height(i) - 0.3f) * 1.5f;
}

float TrackShape::DistanceToLine(const glm::vec2& xz, int* outNearest) const
{
    // Look in growing rings of cells until a ring can no longer hold anything nearer.
    const int cx = static_cast<int>(std::floor(xz.x / CELL));
    const int cz = static_cast<int>(std::floor(xz.y / CELL));
    float best = 1e9f;
    int nearest = 0;
    // If 64 rings hold no sample, the result is 1e9 with sample 0 as the nearest.
    for (int ring = 0; ring < 64; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dz = -ring; dz <= ring; ++dz) {
                // Only the rim of the square is new; the inner cells were searched in earlier
                // rings.
                if (std::max(std::abs(dx), std::abs(dz)) != ring) {
                    continue;
                }
                const auto found = cells.find(CellKey(cx + dx, cz + dz));
                if (found == cells.end()) {
                    continue;
                }
                for (int i : found->second) {
                    const glm::vec3& p = line.positions[static_cast<std::size_t>(i)];
                    const float d = glm::length(glm::vec2(p.x, p.z) - xz);
                    if (d < best) {
                        best = d;
                        nearest = i;
                    }
                }
            }
        }
        // Cells not yet searched are at least ring * CELL away. A best of 30 m found in ring 1 is
        // not below 24, so ring 2 is searched too; there 30 < 48 ends it.
        if (best < static_cast<float>(ring) * CELL) {
            break;
        }
    }
    if (outNearest) {
        *outNearest = nearest;
    }
    return best;
}

bool TrackShape::IsClear(const glm::vec2& xz, float radius) const
{
    int nearest = 0;
    const float distance = DistanceToLine(xz, &nearest);
    return distance > Footprint(nearest) + radius + 0.5f;
}

} // namespace content

/*
 * Builds the drawn meshes and scenery placements of a track from its data and centre line, cut
 * into sections along the lap. MakeTrackDressing derives one TrackShape, fills a road mesh and a
 * props mesh per section, lets AddScenery add to the props and the roadside lists, and only then
 * moves the results into shared, finished form. It creates no scene objects; TrackDresser does
 * that.
 */
#include "content/tracks/TrackDressing.h"

#include "content/mesh/MeshBuilder.h"
#include "content/tracks/TrackShape.h"

#include <algorithm>

namespace content {

namespace {

constexpr int SECTION_STATIONS = 36; // drawn cross-sections per section: about a hundred metres

// The same number for the same name everywhere, so a track's scenery never moves.
int NameSeed(const std::string& name)
{
    // A 32-bit FNV-1a hash, spelled out because std::hash may differ between libraries. The
    // multiplication wraps, which is well defined for unsigned numbers. Keeping the low 16 bits
    // gives a seed of 0..65535, never negative.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    return static_cast<int>(h & 0xffffu);
}

} // namespace

std::shared_ptr<TrackDressing> MakeTrackDressing(const TrackData& data, const CentreLine& line)
{
    auto dressing = std::make_shared<TrackDressing>();
    const TrackShape shape(data, line);
    const int stations = static_cast<int>(shape.Stations().size());
    // Rounds up so that a last, shorter section gets its place: 100 stations give (100 + 35) / 36
    // = 3 sections, holding 36, 36 and 28. There is always at least one.
    const int count = std::max(1, (stations + SECTION_STATIONS - 1) / SECTION_STATIONS);
    // Which section each centre-line sample belongs to, for placing the scenery.
    std::vector<int> sectionOfSample(static_cast<std::size_t>(line.Count()), 0);
    for (int s = 0; s < stations; ++s) {
        // A station is the index of a centre-line sample. It covers the samples from its own up to
        // the next station's, and the last one runs to the end of the line.
        const int from = shape.Stations()[static_cast<std::size_t>(s)];
        const int to = s + 1 < stations ? shape.Stations()[static_cast<std::size_t>(s + 1)] : line.Count();
        for (int i = from; i < to; ++i) {
            sectionOfSample[static_cast<std::size_t>(i)] = s / SECTION_STATIONS;
        }
    }
    // Sized once and not grown afterwards: the builders below write into these elements, which
    // must not move until the scenery is in.
    std::vector<engine::MeshData> roads(static_cast<std::size_t>(count)),
        props(static_cast<std::size_t>(count));
    std::vector<MeshBuilder> propBuilders;
    for (int k = 0; k < count; ++k) {
        MeshBuilder road(roads[static_cast<std::size_t>(k)]);
        propBuilders.emplace_back(props[static_cast<std::size_t>(k)]);
        AddRoadSegments(shape, k * SECTION_STATIONS, std::min(stations, (k + 1) * SECTION_STATIONS), road,
                        propBuilders.back());
    }
    const int seed = NameSeed(data.name);
    std::vector<RoadsidePlacements> roadside(static_cast<std::size_t>(count));
    // Scenery goes into the same prop builders as the road segments, so it has to be complete
    // before the meshes are shrunk and moved out below.
    AddScenery(shape, seed, sectionOfSample, propBuilders, roadside);
    dressing->roadsideMeshes = MakeRoadsideMeshes(data.look);
    for (int k = 0; k < count; ++k) {
        // Kept for the whole race: without the room they grew into while they were built.
        roads[static_cast<std::size_t>(k)].ShrinkToFit();
        props[static_cast<std::size_t>(k)].ShrinkToFit();
        TrackDressing::Section section{
            std::make_shared<engine::MeshData>(std::move(roads[static_cast<std::size_t>(k)])),
            std::make_shared<engine::MeshData>(std::move(props[static_cast<std::size_t>(k)])),
            {}};
        for (int kind = 0; kind < ROADSIDE_KINDS; ++kind) {
            auto& placements = roadside[static_cast<std::size_t>(k)][static_cast<std::size_t>(kind)];
            // A kind with no placements here, or with no near mesh for this look, keeps a null
            // list, which the dresser skips.
            if (!placements.empty() && dressing->roadsideMeshes[static_cast<std::size_t>(kind)].near) {
                auto list = std::make_shared<engine::InstanceList>();
                list->matrices = std::move(placements);
                section.roadside[static_cast<std::size_t>(kind)] = std::move(list);
            }
        }
        dressing->sections.push_back(std::move(section));
    }
    dressing->ground = MakeGround(shape, seed);
    dressing->water = MakeWater(shape);
    dressing->horizon = MakeHorizon(shape, seed);
    dressing->startMarks = MakeStartMarks(shape);
    MakeGantry(shape, *dressing);
    return dressing;
}

} // namespace content

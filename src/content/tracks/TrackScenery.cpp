/*
 * Fills the ground around a track with stands, billboards, lamps, trees, rocks, buildings and
 * small roadside things, repeatably for a given seed. The passes run from large to small: main
 * stand, corner things, lamps, roadside, fields. A pass picks a spot beside a sample of the centre
 * line and claims it; a claim too close to the road or to an earlier footprint fails, and the
 * thing is dropped, not moved. So the order of passes decides who gets a spot. A successful claim
 * leads to the mesh builder, or the roadside list, of the section nearest to the spot.
 */
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Scatter.h"
#include "content/tracks/TrackDressing.h"
#include "content/tracks/TrackProps.h"
#include "content/tracks/TrackRoadside.h"
#include "content/tracks/TrackShape.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace content {

namespace {

constexpr int START_CLEAR = 12; // samples each side of the line kept for the gantry and the stands

// Round footprints already taken, so two things never stand in each other.
class Footprints
{
public:
    // The 5 by 5 cells reach at least 24 m from the spot in every direction, so an overlap is sure
    // to be found while the two radii add up to 24 m or less. Two buildings of 11 m make 22.
    // Claiming larger things needs a larger SIZE or a wider search.
    bool IsFree(const glm::vec2& at, float radius) const
    {
        const int cx = Cell(at.x), cz = Cell(at.y);
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dz = -2; dz <= 2; ++dz) {
                const auto found = cells.find(Key(cx + dx, cz + dz));
                if (found == cells.end()) {
                    continue;
                }
                for (const glm::vec3& c : found->second) {
                    // c.z is the radius of the stored circle. Circles that just touch count as
                    // free, which lets the parts of a long thing sit edge to edge.
                    if (glm::length(glm::vec2(c.x, c.y) - at) < c.z + radius) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    void Take(const glm::vec2& at, float radius)
    {
        // A circle is filed only under the cell of its centre, however far it reaches; that is why
        // IsFree looks into the neighbouring cells. Nothing is checked here.
        cells[Key(Cell(at.x), Cell(at.y))].push_back({at, radius});
    }

private:
    static constexpr float SIZE = 12.0f;
    // Floor, not a plain cast: -5 m belongs to cell -1, while a cast would put it into cell 0
    // together with +5 m.
    static int Cell(float v) { return static_cast<int>(std::floor(v / SIZE)); }
    static long long Key(int x, int z)
    {
        // The cast to unsigned keeps a negative z in the low half. Without it, -1 would widen to
        // all ones and flip the bits that hold x.
        return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z);
    }
    std::unordered_map<long long, std::vector<glm::vec3>> cells;
};

// Everything the placing rules share.
struct Placer
{
    const TrackShape& shape;
    // Gives the index into props for a sample, so it needs an entry for each sample of the line.
    const std::vector<int>& sectionOfSample;
    std::vector<MeshBuilder>& props;
    // Held by value, like the footprints: a copied Placer goes on from the same state without
    // moving the first one's numbers along.
    Scatter scatter;
    Footprints taken;

    const TrackLook& Look() const { return shape.data.look; }
    int Count() const { return shape.line.Count(); }
    // Offsets a sample sideways, to the right when across is positive. The height is replaced by
    // the field's, as things stand on the ground even where the road is raised. Samples past
    // either end wrap round the lap.
    glm::vec3 Beside(int sample, float across) const
    {
        const std::size_t i = static_cast<std::size_t>(shape.line.Wrap(sample));
        glm::vec3 p = shape.line.positions[i] + shape.line.rights[i] * across;
        p.y = shape.groundY;
        return p;
    }
    glm::vec3 Direction(int sample) const
    {
        return shape.line.directions[static_cast<std::size_t>(shape.line.Wrap(sample))];
    }
    glm::vec3 Right(int sample) const
    {
        return shape.line.rights[static_cast<std::size_t>(shape.line.Wrap(sample))];
    }
    bool NearStart(int sample) const
    {
        const int i = shape.line.Wrap(sample);
        // The stretch before the line is kept longer than the one after it: with 400 samples, 0 to
        // 11 and 365 to 399 are near the start.
        return i < START_CLEAR || i > Count() - START_CLEAR * 3;
    }
    // Whether a round thing fits here: clear of the road, its barriers and slopes, and of other things.
    bool Fits(const glm::vec3& at, float radius) const
    {
        // The nearest sample is looked up again, because a spot set out from one part of the track
        // may lie close to another part that bends back. The footprint of that other part then
        // counts, plus half a metre of air.
        const glm::vec2 xz(at.x, at.z);
        int nearest = 0;
        const float distance = shape.DistanceToLine(xz, &nearest);
        return distance >= shape.Footprint(nearest) + radius + 0.5f && taken.IsFree(xz, radius);
    }
    // Takes the spot; the builder of the section nearest to it.
    MeshBuilder& Take(const glm::vec3& at, float radius)
    {
        // Takes without asking, so Fits must have passed first; Claim and ClaimLong see to that.
        const glm::vec2 xz(at.x, at.z);
        int nearest = 0;
        shape.DistanceToLine(xz, &nearest);
        taken.Take(xz, radius);
        return props[static_cast<std::size_t>(sectionOfSample[static_cast<std::size_t>(nearest)])];
    }
    // The section nearest to a spot.
    int SectionAt(const glm::vec3& at) const
    {
        int nearest = 0;
        shape.DistanceToLine(glm::vec2(at.x, at.z), &nearest);
        return sectionOfSample[static_cast<std::size_t>(nearest)];
    }
    // Null means the spot was refused and nothing was recorded, so the caller can simply go on.
    MeshBuilder* Claim(const glm::vec3& at, float radius)
    {
        return Fits(at, radius) ? &Take(at, radius) : nullptr;
    }
    // A long thing as three round parts along its length; all must fit.
    MeshBuilder* ClaimLong(const glm::vec3& at, const glm::vec3& along, float length, float depth)
    {
        // For a stand 48 m long and 8 m deep the radius is max(8, 4) = 8, with centres 16 m apart:
        // three touching circles that span the full 48 m. The direction must have unit length for
        // this to hold.
        const float radius = std::max(length / 6.0f, depth * 0.5f);
        const glm::vec3 parts[3] = {at - along * (length / 3.0f), at, at + along * (length / 3.0f)};
        // Test the parts before taking any. When the depth is over a third of the length the
        // circles overlap, and a part already taken would make the next one fail. It also means a
        // refusal leaves no half-claimed thing behind.
        for (const glm::vec3& part : parts) {
            if (!Fits(part, radius)) {
                return nullptr;
            }
        }
        Take(parts[0], radius);
        Take(parts[2], radius);
        // The middle part goes last because its section gets the whole mesh, even if the ends lie
        // nearer to other sections.
        return &Take(parts[1], radius);
    }
};

// Noise that comes in patches some eighty metres across: woods and clearings.
float Patchiness(const glm::vec3& at, std::uint32_t seed)
{
    const glm::vec2 p(at.x / 80.0f, at.z / 80.0f);
    const glm::ivec2 c(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    // Blends the values at the four corners of an 80 m cell. The smoothstep flattens the blend at
    // the cell borders, so neighbouring cells join without a crease. The result depends only on
    // the spot and the seed and draws nothing from the scatter.
    const glm::vec2 f = glm::smoothstep(glm::vec2(0.0f), glm::vec2(1.0f), p - glm::vec2(c));
    const float a = Scatter::CellValue(c.x, c.y, seed), b = Scatter::CellValue(c.x + 1, c.y, seed);
    const float d = Scatter::CellValue(c.x, c.y + 1, seed), e = Scatter::CellValue(c.x + 1, c.y + 1, seed);
    return glm::mix(glm::mix(a, b, f.x), glm::mix(d, e, f.x), f.y);
}

void PlaceLamps(Placer& p)
{
    const TrackLook& look = p.Look();
    if (!look.hasLamps) {
        return;
    }
    // Lit lamps line both sides; unlit ones stand on the left, one every forty metres.
    const int every = std::max(1, static_cast<int>(40.0f / p.shape.line.spacing));
    for (int i = every / 2; i < p.Count(); i += every) {
        if (p.shape.Cornering(i) > 0.6f || p.shape.Height(i) > 1.0f || p.NearStart(i)) {
            continue;
        }
        for (float side : {-1.0f, 1.0f}) {
            if (side > 0 && !look.areLampsLit) {
                continue;
            }
            // On a level straight the claim needs 0.8 + 0.3 + 0.5 = 1.6 m beyond edgeHalf, so 1.9
            // leaves 0.3 m to spare. The side slope uses that up once the road stands 0.5 m above
            // the field.
            const glm::vec3 at = p.Beside(i, side * (p.shape.edgeHalf + 1.9f));
            if (MeshBuilder* builder = p.Claim(at, 0.3f)) {
                AddLampPost(*builder, at, p.Right(i) * -side, look);
            }
        }
    }
}

void PlaceCornerThings(Placer& p)
{
    const TrackLook& look = p.Look();
    // The corners, tightest first, each taken once.
    std::vector<int> apexes;
    for (int i = 0; i < p.Count(); ++i) {
        const float c = p.shape.Cornering(i);
        // Cornering is capped at 1, so a tight corner often has a flat top. Comparing with >=
        // before and > after picks just the last sample of it: 0.9, 1, 1, 1, 0.9 gives one apex,
        // not three.
        if (c > 0.5f && c >= p.shape.Cornering(i - 1) && c > p.shape.Cornering(i + 1)) {
            apexes.push_back(i);
        }
    }
    // Billboards and stands are limited in number, so the tightest corners get the first chance at
    // them.
    std::sort(apexes.begin(), apexes.end(),
              [&](int a, int b) { return p.shape.Cornering(a) > p.shape.Cornering(b); });
    int billboards = look.billboards;
    // The look's count includes the main stand, which has its own pass: a count of 3 leaves 2 for
    // the corners.
    int stands = std::max(0, look.stands - 1);
    for (int apex : apexes) {
        // A positive turn goes right, so its outside is the left, at negative offsets.
        const float outside = p.shape.Turn(apex) > 0.0f ? -1.0f : 1.0f;
        // A billboard before the corner, facing the cars that brake for it.
        const int before = apex - static_cast<int>(35.0f / p.shape.line.spacing);
        if (billboards > 0 && !p.NearStart(before)) {
            const glm::vec3 at = p.Beside(before, outside * (p.shape.edgeHalf + 5.0f));
            if (MeshBuilder* builder = p.Claim(at, 5.5f)) {
                // Against the driving direction, tilted towards the road by 0.4 to 1, about 22
                // degrees. The count goes down only after a successful claim, so a refused
                // billboard is still there for the next corner.
                AddBillboard(*builder, at,
                             glm::normalize(-p.Direction(before) - p.Right(before) * outside * 0.4f),
                             p.scatter, look);
                --billboards;
            }
        }
        // A stand on the outside of the apex, looking in.
        if (stands > 0 && !p.NearStart(apex)) {
            const glm::vec3 at = p.Beside(apex, outside * (p.shape.edgeHalf + 9.0f));
            // The claimed area is centred 3 m further from the road than the point the stand is
            // built at.
            const glm::vec3 middle = at + p.Right(apex) * (outside * 3.0f);
            if (MeshBuilder* builder = p.ClaimLong(middle, p.Direction(apex), 26.0f, 8.0f)) {
                AddStand(*builder, at, p.Right(apex) * -outside, 26.0f, p.scatter, look);
                --stands;
            }
        }
        // Rocks and bushes in the run-off on the outside.
        for (int k = 0; k < 3; ++k) {
            // The spot and size are drawn before the claim, so these draws happen whether or not
            // the thing fits. Reordering draws changes everything placed after them for the same
            // seed.
            const int i = apex + p.scatter.Index(20) - 10;
            const glm::vec3 at = p.Beside(i, outside * (p.shape.edgeHalf + p.scatter.Range(4.0f, 12.0f)));
            const float size = p.scatter.Range(0.8f, 1.6f);
            if (MeshBuilder* builder = p.Claim(at, size)) {
                if (look.rocks > 0.0f && p.scatter.Chance(0.5f)) {
                    AddRock(*builder, at, size, p.scatter, look);
                } else if (look.trees != TreeKind::CACTUS && look.trees != TreeKind::NONE) {
                    AddBush(*builder, at, size, p.scatter, look);
                }
            }
        }
    }
}

void PlaceStartStand(Placer& p)
{
    if (p.Look().stands <= 0) {
        return;
    }
    // The main stand faces the grid from the right of the start straight.
    const int i = p.shape.line.Wrap(-static_cast<int>(30.0f / p.shape.line.spacing));
    // Measured from the footprint, so a side slope is allowed for. The claim's centre ends up 11 m
    // beyond the footprint, and its 8 m radius plus the half metre of air needs 8.5.
    const glm::vec3 at = p.Beside(i, p.shape.Footprint(i) + 8.0f);
    if (MeshBuilder* builder = p.ClaimLong(at + p.Right(i) * 3.0f, p.Direction(i), 48.0f, 8.0f)) {
        AddStand(*builder, at, -p.Right(i), 48.0f, p.scatter, p.Look());
    }
}

// Trees, rocks, buildings and containers along both sides: more in woods than in clearings, more
// near corners, thinning with distance.
void PlaceFields(Placer& p)
{
    const TrackLook& look = p.Look();
    // Drawn once for the whole pass, so that neighbouring spots read the same noise and woods hold
    // together.
    const std::uint32_t seed = p.scatter.Next();
    const int step = 3;
    for (int i = 0; i < p.Count(); i += step) {
        const float corner = p.shape.Cornering(i);
        const int firstBand = p.NearStart(i) ? 1 : 0; // the gantry's feet stand in the near band
        for (float side : {-1.0f, 1.0f}) {
            for (int band = firstBand; band < 3; ++band) {
                // The bands run 5 to 18, 18 to 50 and 50 to 140 m beyond the road's footprint. The
                // far ones can land on another part of the track, where the claim turns them down.
                const float near = band == 0 ? 5.0f : (band == 1 ? 18.0f : 50.0f);
                const float far = band == 0 ? 18.0f : (band == 1 ? 50.0f : 140.0f);
                const glm::vec3 at = p.Beside(i + p.scatter.Index(step),
                                              side * (p.shape.Footprint(i) + p.scatter.Range(near, far)));
                // The 0.25 keeps a few trees even where the noise is zero.
                const float wood = 0.25f + 1.5f * Patchiness(at, seed);
                const float bandShare = band == 0 ? 0.28f : (band == 1 ? 0.32f : 0.12f);
                const float tree = look.trees == TreeKind::NONE
                                       ? 0.0f
                                       : bandShare * look.treeDensity * wood * (1.0f + 1.2f * corner);
                const float rock = band < 2 ? 0.05f * look.rocks * (1.0f + corner) : 0.0f;
                const float building = band > 0 ? 0.1f * look.buildings : 0.0f;
                const float container = band < 2 ? 0.08f * look.containers : 0.0f;
                // One roll picks at most one thing, by stacked shares. In the near band on a
                // straight, with densities of 1 and a wood of 1, trees take 0 to 0.28, rocks up to
                // 0.33 and containers up to 0.41; a roll of 0.30 gives a rock. Trees come first,
                // so a high tree share squeezes out the kinds after it.
                const float roll = p.scatter.Unit();
                if (roll < tree) {
                    const float scale = p.scatter.Range(0.8f, 1.35f) * (band == 2 ? 1.3f : 1.0f);
                    if (MeshBuilder* builder = p.Claim(at, TreeRadius(look.trees, scale))) {
                        AddTree(*builder, look.trees, at, scale, p.scatter, look);
                    }
                } else if (roll < tree + rock) {
                    const float size = p.scatter.Range(0.7f, 2.2f);
                    if (MeshBuilder* builder = p.Claim(at, size)) {
                        AddRock(*builder, at, size, p.scatter, look);
                    }
                } else if (roll < tree + rock + building) {
                    if (MeshBuilder* builder = p.Claim(at, 11.0f)) {
                        AddBuilding(*builder, at, p.Right(i) * -side, p.scatter, look);
                    }
                } else if (roll < tree + rock + building + container) {
                    // With the half metre of air this needs 8 m beyond the footprint, so the
                    // closest spots of the near band, from 5 m on, are refused on a straight.
                    if (MeshBuilder* builder = p.Claim(at, 7.5f)) {
                        AddContainers(*builder, at, p.Direction(i), p.scatter, look);
                    }
                }
            }
        }
    }
}

// The small things right behind the barrier, each claimed like the rest: fence panels first on the
// straights, tyre walls on the outside of corners, then marker posts where neither stands, and stones
// and trees a little further back. Their own numbers, so the rest of the scenery keeps its places.
void PlaceRoadside(Placer& p, std::vector<RoadsidePlacements>& out)
{
    const TrackLook& look = p.Look();
    // Seeded by a single draw from the Placer's numbers; the rolls, sizes and angles below come
    // from this scatter.
    Scatter scatter(p.scatter.Next() ^ 0x5bd1e995u);
    // Files a placement by section, then by kind. The out list must already have an entry for each
    // section index.
    auto put = [&](RoadsideKind kind, const glm::vec3& at, const glm::vec3& along, float scale) {
        out[static_cast<std::size_t>(p.SectionAt(at))][static_cast<std::size_t>(kind)].push_back(
            Placement(at, along, scale));
    };
    const float spacing = p.shape.line.spacing;
    // Samples per fence panel, rounded to the nearest so that neighbouring panels meet as closely
    // as the spacing allows, and at least 1 so the loop moves on.
    const int panel = std::max(1, static_cast<int>(std::lround(FENCE_PANEL / spacing)));
    const bool hasFence = FenceOf(look) != FenceKind::NONE;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < p.Count(); i += panel) {
            if (p.NearStart(i)) {
                continue;
            }
            const bool isOutside = (p.shape.Turn(i) > 0.0f ? -1.0f : 1.0f) == side;
            if (p.shape.Cornering(i) > 0.5f && isOutside) {
                // A wall of tyre stacks along the outside of the corner.
                for (int k = 0; k < 3; ++k) {
                    // Spreads three stacks over one panel's length: 4 samples give steps 0, 1, 2.
                    // A panel of 1 sample gives 0, 0, 0, and the claim refuses the two repeats.
                    const int j = i + k * panel / 3;
                    // The offsets in this pass just clear the air Fits asks for: a stack needs
                    // 0.45 + 0.5 = 0.95 m and gets 1.0, a post needs 0.65 and gets 0.7.
                    const glm::vec3 at = p.Beside(j, side * (p.shape.Footprint(j) + 1.0f));
                    if (p.Claim(at, 0.45f)) {
                        put(RoadsideKind::TYRES, at, p.Direction(j), 1.0f);
                    }
                }
                continue;
            }
            const glm::vec3 at = p.Beside(i, side * (p.shape.Footprint(i) + 1.3f));
            // hasFence is tested first, so a look without fences claims no room for them and
            // leaves it to the posts.
            if (hasFence && p.ClaimLong(at, p.Direction(i), FENCE_PANEL, 0.4f)) {
                put(RoadsideKind::FENCE, at, p.Direction(i), 1.0f);
            }
        }
        const int every = std::max(1, static_cast<int>(20.0f / spacing));
        for (int i = every / 2; i < p.Count(); i += every) {
            const glm::vec3 at = p.Beside(i, side * (p.shape.Footprint(i) + 0.7f));
            if (!p.NearStart(i) && p.Claim(at, 0.15f)) {
                put(RoadsideKind::POST, at, p.Direction(i), 1.0f);
            }
        }
        const int step = std::max(1, static_cast<int>(6.0f / spacing));
        for (int i = 0; i < p.Count(); i += step) {
            const int j = i + scatter.Index(step);
            const float roll = scatter.Unit();
            const float stone = 0.12f * look.rocks * (1.0f + p.shape.Cornering(j));
            const float tree = look.trees == TreeKind::NONE ? 0.0f : 0.18f * look.treeDensity;
            if (roll < stone) {
                const float size = scatter.Range(0.35f, 0.8f);
                const glm::vec3 at = p.Beside(j, side * (p.shape.Footprint(j) + scatter.Range(1.6f, 3.5f)));
                if (p.Claim(at, size)) {
                    // Adding up to one part sideways to one part forward turns the thing by as
                    // much as 45 degrees either way.
                    put(RoadsideKind::STONE, at, p.Direction(j) + p.Right(j) * scatter.Range(-1.0f, 1.0f),
                        size);
                }
            } else if (roll < stone + tree) {
                const float scale = scatter.Range(0.75f, 1.1f);
                const float radius = TreeRadius(look.trees, scale);
                // The radius is part of the offset, so a larger tree stands further back and its
                // crown keeps at least 0.8 m from the footprint.
                const glm::vec3 at =
                    p.Beside(j, side * (p.shape.Footprint(j) + radius + scatter.Range(0.8f, 2.5f)));
                if (p.Claim(at, radius)) {
                    put(RoadsideKind::TREE, at, p.Direction(j) + p.Right(j) * scatter.Range(-1.0f, 1.0f),
                        scale);
                }
            }
        }
    }
}

} // namespace

// sectionOfSample needs an entry per sample, and both section lists must be sized to cover the
// indices in it before the call.
void AddScenery(const TrackShape& shape, int trackSeed, const std::vector<int>& sectionOfSample,
                std::vector<MeshBuilder>& sectionProps, std::vector<RoadsidePlacements>& sectionRoadside)
{
    Placer placer{shape,
                  sectionOfSample,
                  sectionProps,
                  Scatter(static_cast<std::uint32_t>(trackSeed) * 7919u + 13u),
                  {}};
    // The big things first, so the trees grow round them.
    PlaceStartStand(placer);
    PlaceCornerThings(placer);
    PlaceLamps(placer);
    Placer roadside = placer; // its own numbers: the fields keep theirs
    PlaceRoadside(roadside, sectionRoadside);
    // Only the footprints go back: the fields keep clear of the roadside things, yet draw the same
    // numbers as if that pass had not run.
    placer.taken = roadside.taken;
    PlaceFields(placer);
}

} // namespace content

/*
 * Saves collision bakes to a file and loads them back. The file is a Header followed by a payload
 * of bakes, each holding its triangle hash, its tree, its edges and its grid cells. The writer
 * builds the whole payload in memory, since the header carries its size and hash. The reader
 * checks the build, then the size and hash, and only then parses through Reader.
 * WriteCollisionBakes with AppendCells and ReadBake with ReadCells must keep the same fields,
 * types and padding in the same order. Failures set outError, and reading then returns no bakes.
 */
#include "engine/physics/CollisionBakeFile.h"

#include "engine/core/MappedFile.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <LinearMath/btScalar.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>

namespace engine {

namespace {

// Change this whenever the payload's layout changes: the sizes in Header would not reveal fields
// that were merely reordered, and an old file would be parsed wrongly.
constexpr char MAGIC[8] = {'G', 'L', 'B', 'A', 'K', 'E', 'C', '2'};

// What a reader must share with the writer for the trees to be usable in place.
struct Header
{
    char magic[8];
    std::uint32_t bulletVersion = BT_BULLET_VERSION;
    std::uint32_t pointerSize = sizeof(void*);
    std::uint32_t scalarSize = sizeof(btScalar);
    // A serialised tree begins with the tree object itself, pointers included, so its size and the
    // pointer size must agree between writer and reader.
    std::uint32_t treeObjectSize = sizeof(btQuantizedBvh);
    std::uint32_t nodeSize = sizeof(btQuantizedBvhNode);
    std::uint32_t edgeSize = sizeof(BakedEdge);
    std::uint64_t bakeCount = 0;
    std::uint64_t payloadSize = 0;
    std::uint64_t payloadHash = 0; // of everything after the header
};

// Fills in this build's values. The three payload fields stay 0 until the writer sets them.
Header ExpectedHeader()
{
    Header header;
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    return header;
}

// Leaves out the bake count, payload size and payload hash, which differ from file to file and are
// checked separately.
bool IsSameBuild(const Header& a, const Header& b)
{
    return std::memcmp(a.magic, b.magic, sizeof a.magic) == 0 && a.bulletVersion == b.bulletVersion &&
           a.pointerSize == b.pointerSize && a.scalarSize == b.scalarSize &&
           a.treeObjectSize == b.treeObjectSize && a.nodeSize == b.nodeSize && a.edgeSize == b.edgeSize;
}

// Rounds up to a multiple of 16: 20 gives 35 / 16 * 16 = 32, while 32 gives 47 / 16 * 16 = 32 and
// 0 stays 0.
constexpr std::size_t Padded(std::size_t size)
{
    return (size + 15) / 16 * 16;
}

// Copies memory as it stands, in the machine's own byte order, so it suits only plain data without
// pointers to follow.
void Append(std::vector<std::byte>& out, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::byte*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

template <class T> void AppendValue(std::vector<std::byte>& out, const T& value)
{
    Append(out, &value, sizeof value);
}

// Reads the payload front to back; any read past its end marks it broken.
class Reader
{
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes(bytes) {}

    // Returns a zero value once the reader is broken, so several reads can run in a row before one
    // IsBroken test.
    template <class T> T Value()
    {
        T value{};
        Copy(&value, sizeof value);
        return value;
    }
    void Copy(void* out, std::size_t size)
    {
        // at never passes the end, so the subtraction can't wrap, whereas at + size could overflow
        // for a huge size. Once broken, the reader stays broken and moves no further.
        if (isBroken || size > bytes.size() - at) {
            isBroken = true;
            return;
        }
        std::memcpy(out, bytes.data() + at, size);
        at += size;
    }
    bool Skip(std::size_t size)
    {
        isBroken = isBroken || size > bytes.size() - at;
        at = isBroken ? at : at + size;
        return !isBroken;
    }
    std::size_t Left() const { return bytes.size() - at; }
    std::size_t At() const { return at; }
    bool IsBroken() const { return isBroken; }

private:
    std::span<const std::byte> bytes;
    std::size_t at = 0;
    bool isBroken = false;
};

void AppendCells(std::vector<std::byte>& out, const TriangleGrid::Cells& cells)
{
    AppendValue(out, cells.origin.x);
    AppendValue(out, cells.origin.y);
    AppendValue(out, cells.cellSize);
    AppendValue(out, static_cast<std::int32_t>(cells.columns));
    AppendValue(out, static_cast<std::int32_t>(cells.rows));
    // Each list is its element count in 64 bits followed by the elements.
    for (const std::vector<std::uint32_t>* list : {&cells.cellStart, &cells.cellTriangles}) {
        AppendValue(out, static_cast<std::uint64_t>(list->size()));
        Append(out, list->data(), list->size() * sizeof(std::uint32_t));
    }
}

bool ReadCells(Reader& reader, TriangleGrid::Cells& outCells)
{
    outCells.origin.x = reader.Value<float>();
    outCells.origin.y = reader.Value<float>();
    outCells.cellSize = reader.Value<float>();
    outCells.columns = reader.Value<std::int32_t>();
    outCells.rows = reader.Value<std::int32_t>();
    for (std::vector<std::uint32_t>* list : {&outCells.cellStart, &outCells.cellTriangles}) {
        const auto count = reader.Value<std::uint64_t>();
        // The count is checked before resize, so a wrong one can't ask for a huge allocation.
        // Dividing avoids the overflow that count * 4 could have: with 10 bytes left, 10 / 4 = 2,
        // and a count of 3 is refused.
        if (reader.IsBroken() || count > reader.Left() / sizeof(std::uint32_t)) {
            return false;
        }
        list->resize(static_cast<std::size_t>(count));
        reader.Copy(list->data(), list->size() * sizeof(std::uint32_t));
    }
    return !reader.IsBroken();
}

bool ReadBake(Reader& reader, CollisionBake& outBake)
{
    outBake.trianglesHash = reader.Value<std::uint64_t>();
    const auto treeSize = reader.Value<std::uint64_t>();
    if (reader.IsBroken() || treeSize > reader.Left()) {
        return false;
    }
    outBake.tree = std::make_shared<AlignedBytes>(static_cast<std::size_t>(treeSize));
    reader.Copy(outBake.tree->Data(), outBake.tree->Size());
    // A tree of 100 bytes is followed by 112 - 100 = 12 bytes of padding.
    reader.Skip(Padded(outBake.tree->Size()) - outBake.tree->Size());
    const std::size_t edgesStart = reader.At();
    const auto edgeCount = reader.Value<std::uint64_t>();
    if (reader.IsBroken() || edgeCount > reader.Left() / sizeof(BakedEdge)) {
        return false;
    }
    outBake.edges.resize(static_cast<std::size_t>(edgeCount));
    reader.Copy(outBake.edges.data(), outBake.edges.size() * sizeof(BakedEdge));
    if (!ReadCells(reader, outBake.cells)) {
        return false;
    }
    // The edges and cells are padded as one block measured from edgesStart, just as the writer
    // does. With the 16 bytes of hash and tree size in front and the tree padded too, each bake
    // takes a multiple of 16 bytes.
    reader.Skip(Padded(reader.At() - edgesStart) - (reader.At() - edgesStart));
    return !reader.IsBroken();
}

} // namespace

bool WriteCollisionBakes(const std::string& path, std::span<const CollisionBake> bakes, std::string& outError)
{
    std::vector<std::byte> payload;
    for (const CollisionBake& bake : bakes) {
        const std::size_t treeSize = bake.tree ? bake.tree->Size() : 0;
        AppendValue(payload, bake.trianglesHash);
        AppendValue(payload, static_cast<std::uint64_t>(treeSize));
        if (bake.tree) {
            Append(payload, bake.tree->Data(), treeSize);
        }
        payload.resize(payload.size() + Padded(treeSize) - treeSize);
        const std::size_t edgesStart = payload.size();
        AppendValue(payload, static_cast<std::uint64_t>(bake.edges.size()));
        Append(payload, bake.edges.data(), bake.edges.size() * sizeof(BakedEdge));
        AppendCells(payload, bake.cells);
        payload.resize(edgesStart + Padded(payload.size() - edgesStart));
    }
    Header header = ExpectedHeader();
    header.bakeCount = bakes.size();
    header.payloadSize = payload.size();
    header.payloadHash = HashBytes(payload);
    // Written under a side name and renamed once complete, so a failed write leaves no
    // half-written file at path.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(payload.data()),
                  static_cast<std::streamsize>(payload.size()));
        // Closing flushes what is still buffered, so an error such as a full disk shows in the
        // stream only after it.
        out.close();
        if (!out) {
            outError = "cannot write " + partial;
            std::remove(partial.c_str());
            return false;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        outError = "cannot move " + partial + " to " + path;
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

std::vector<CollisionBake> ReadCollisionBakes(const std::string& path, std::string& outError)
{
    // Mapped, not read into a buffer: the bytes are checked and copied out once, where reading them
    // first cost a zeroed copy of the whole file (a tenth of a headless race's time).
    const std::unique_ptr<MappedFile> file = MappedFile::Open(path);
    // A file that opens but could not be mapped goes on to the next check and is reported there as
    // not a bake.
    if (!file && !std::ifstream(path, std::ios::binary)) {
        outError = "cannot open " + path;
        return {};
    }
    Header header{};
    if (!file || file->Size() < sizeof header) {
        outError = path + " is not a collision bake of this build";
        return {};
    }
    std::memcpy(&header, file->Data(), sizeof header);
    if (!IsSameBuild(header, ExpectedHeader())) {
        outError = path + " is not a collision bake of this build";
        return {};
    }
    const std::span<const std::byte> payload(reinterpret_cast<const std::byte*>(file->Data()) + sizeof header,
                                             file->Size() - sizeof header);
    // The size is compared first, so the hash runs only over a payload of the expected length.
    if (payload.size() != header.payloadSize || HashBytes(payload) != header.payloadHash) {
        outError = path + " is damaged";
        return {};
    }
    // The count lies in the header, outside the payload hash, so it is capped before it sizes the
    // vector. A count of 65 reads 64 bakes and is then refused by the comparison after the loop.
    std::vector<CollisionBake> bakes(static_cast<std::size_t>(std::min<std::uint64_t>(header.bakeCount, 64)));
    Reader reader(payload);
    for (CollisionBake& bake : bakes) {
        if (!ReadBake(reader, bake)) {
            outError = path + " is damaged";
            return {};
        }
    }
    // The bakes must use up the payload exactly; leftover bytes mean that count and content
    // disagree.
    if (bakes.size() != header.bakeCount || reader.Left() != 0) {
        outError = path + " is damaged";
        return {};
    }
    return bakes;
}

} // namespace engine

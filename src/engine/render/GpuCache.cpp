/*
 * Keeps the GPU copies of meshes, pictures and placement lists, each made the first time it is
 * asked for. Mesh, Texture and Instances share one scheme: the object's address is the key, and a
 * weak pointer beside it tells whether the entry still belongs to that object. A new mesh goes
 * through Upload, which packs the vertices, finds the bounds and cuts wide meshes into chunks.
 * Sweep drops entries whose source has died, and the destructor frees the rest. All of this calls
 * GL, so the context must be current, at destruction too.
 */
#include "engine/render/GpuCache.h"

#include "engine/render/Gl.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

namespace engine {

namespace {

// 32 bytes: the normal packed in ten bits an axis and the glow in a byte, plenty for flat faces.
struct Vertex
{
    glm::vec3 position;
    std::uint32_t normal;
    std::uint8_t color[4];
    glm::vec2 texCoord;
    std::uint8_t glow;
    // Fills the 29 bytes of data up to 32, so vertices stay aligned to four bytes.
    std::uint8_t padding[3];
};
// The size is also the stride given to GL, so a new field has to be weighed against this layout.
static_assert(sizeof(Vertex) == 32);

constexpr std::size_t CHUNKED_TRIANGLES = 64; // meshes with more triangles than this ...
constexpr float CHUNKED_RADIUS = 40.0f;       // m, ... spread wider than this are cut into chunks
constexpr float CHUNK_SIZE = 60.0f;           // m, side of a chunk's square on the ground

// Rounds to nearest after clamping: 0.5 becomes 128, and values above 1 stay at 255 instead of
// wrapping.
std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Signed ten bits an axis, x lowest, for GL_INT_2_10_10_10_REV.
std::uint32_t PackNormal(const glm::vec3& n)
{
    std::uint32_t packed = 0;
    for (int k = 0; k < 3; ++k) {
        const auto value = static_cast<std::int32_t>(std::lround(glm::clamp(n[k], -1.0f, 1.0f) * 511.0f));
        // The mask cuts off the sign bits of a negative axis, which would otherwise spill into the
        // next ones: -1 becomes -511, stored as 0x201. Straight up, (0, 1, 0), packs to 0x7FC00.
        packed |= (static_cast<std::uint32_t>(value) & 0x3ffu) << (10 * k);
    }
    return packed;
}

// GL records the buffer bound to GL_ARRAY_BUFFER at this call, in the bound vertex array, so both
// must be bound beforehand.
void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalised, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Centres the sphere on the bounding box, then reaches to the farthest vertex. It may not be the
// tightest sphere, but it holds every vertex of the range.
float Radius(const MeshData& mesh, const std::vector<std::uint32_t>& indices, std::size_t first,
             std::size_t count, glm::vec3& outCentre)
{
    glm::vec3 low(1e30f), high(-1e30f);
    for (std::size_t i = first; i < first + count; ++i) {
        low = glm::min(low, mesh.positions[indices[i]]);
        high = glm::max(high, mesh.positions[indices[i]]);
    }
    outCentre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (std::size_t i = first; i < first + count; ++i) {
        radius = std::max(radius, glm::distance(mesh.positions[indices[i]], outCentre));
    }
    return radius;
}

// Sorts the triangles by the square of the ground their centre lies in; one chunk per square.
std::vector<MeshChunk> CutIntoChunks(const MeshData& mesh, std::vector<std::uint32_t>& outIndices)
{
    // An ordered map, so the same mesh gives its chunks in the same order each time.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> squares;
    // Steps by whole triangles; one or two leftover indices at the end are passed over.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 centre = (mesh.positions[mesh.indices[t]] + mesh.positions[mesh.indices[t + 1]] +
                                  mesh.positions[mesh.indices[t + 2]]) /
                                 3.0f;
        // Floor rather than a plain cast, which would merge the squares on both sides of zero: x =
        // -10 falls in square -1, x = 10 in 0 and x = 70 in 1.
        auto& square =
            squares[{int(std::floor(centre.x / CHUNK_SIZE)), int(std::floor(centre.z / CHUNK_SIZE))}];
        square.insert(square.end(), mesh.indices.begin() + std::ptrdiff_t(t),
                      mesh.indices.begin() + std::ptrdiff_t(t) + 3);
    }
    std::vector<MeshChunk> chunks;
    outIndices.clear();
    for (const auto& [key, indices] : squares) {
        MeshChunk chunk;
        chunk.firstIndex = static_cast<int>(outIndices.size());
        chunk.indexCount = static_cast<int>(indices.size());
        outIndices.insert(outIndices.end(), indices.begin(), indices.end());
        // Measured from the vertices and not from the square, since a triangle may stick out of
        // the square its centre lies in.
        chunk.radius = Radius(mesh, outIndices, std::size_t(chunk.firstIndex), indices.size(), chunk.centre);
        chunks.push_back(chunk);
    }
    return chunks;
}

} // namespace

GpuCache::~GpuCache()
{
    for (auto& [key, entry] : meshes) {
        Free(entry.gpu);
    }
    for (auto& [key, entry] : textures) {
        glDeleteTextures(1, &entry.texture);
    }
    for (auto& [key, entry] : instanceLists) {
        glDeleteBuffers(1, &entry.gpu.buffer);
    }
}

// Only positions are required; shorter or empty attribute lists are filled in per vertex with an
// upward normal, white, zero texture coordinates and no glow.
GpuMesh GpuCache::Upload(const MeshData& mesh)
{
    std::vector<Vertex> vertices(mesh.positions.size());
    glm::vec3 low(1e30f), high(-1e30f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        v.position = mesh.positions[i];
        v.normal = PackNormal(i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::vec4 c = i < mesh.colours.size() ? mesh.colours[i] : glm::vec4(1.0f);
        for (int k = 0; k < 4; ++k) {
            v.color[k] = Byte(c[k]);
        }
        v.texCoord = i < mesh.texCoords.size() ? mesh.texCoords[i] : glm::vec2(0.0f);
        v.glow = i < mesh.glow.size() ? Byte(mesh.glow[i]) : 0;
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    GpuMesh gpu;
    // With no vertices low and high still hold their starting extremes, so the centre is set by
    // hand.
    gpu.centre = vertices.empty() ? glm::vec3(0.0f) : (low + high) * 0.5f;
    for (const Vertex& v : vertices) {
        gpu.radius = std::max(gpu.radius, glm::distance(v.position, gpu.centre));
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    // Bound before the buffers, because the vertex array records the attribute setup and the index
    // buffer binding that follow.
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    // GL accepts this packed type only with four components; the two top bits stay zero.
    Attribute(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(Vertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    Attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, texCoord));
    Attribute(4, 1, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, glow));
    std::vector<std::uint32_t> chunked;
    // Needs the radius found above, and both limits must be passed: a wide mesh of 64 triangles is
    // still drawn whole.
    if (mesh.TriangleCount() > CHUNKED_TRIANGLES && gpu.radius > CHUNKED_RADIUS) {
        gpu.chunks = CutIntoChunks(mesh, chunked);
    }
    // Chunking reorders whole triangles but leaves the vertices alone, so the same vertex buffer
    // serves both index lists.
    const std::vector<std::uint32_t>& indices = gpu.chunks.empty() ? mesh.indices : chunked;
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    // Unbound so that a later index buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
    return gpu;
}

// Clearing the struct sets the names to 0, which GL ignores when asked to delete it, so a second
// Free does no harm.
void GpuCache::Free(GpuMesh& mesh)
{
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    mesh = {};
}

// Must not be given null, as a miss reads the mesh. The reference outlives later insertions, since
// unordered_map keeps its elements in place, and ends when Sweep or a newer mesh at the same
// address removes the entry.
const GpuMesh& GpuCache::Mesh(const std::shared_ptr<const MeshData>& mesh)
{
    auto found = meshes.find(mesh.get());
    if (found != meshes.end()) {
        // The same address may belong to a newer mesh once the old one is gone.
        if (found->second.source.lock() == mesh) {
            return found->second.gpu;
        }
        Free(found->second.gpu);
        meshes.erase(found);
    }
    MeshEntry& entry = meshes[mesh.get()];
    entry.source = mesh;
    entry.gpu = Upload(*mesh);
    return entry.gpu;
}

// A miss leaves the new texture bound to the active unit while a hit binds nothing, so callers
// should bind the returned name themselves.
unsigned GpuCache::Texture(const std::shared_ptr<const Picture>& picture)
{
    auto found = textures.find(picture.get());
    if (found != textures.end()) {
        if (found->second.source.lock() == picture) {
            return found->second.texture;
        }
        glDeleteTextures(1, &found->second.texture);
        textures.erase(found);
    }
    TextureEntry& entry = textures[picture.get()];
    entry.source = picture;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A picture with no size or too few bytes becomes a single white texel, which keeps GL from
    // reading past the pixels.
    const bool isWhole = picture->width > 0 && picture->height > 0 &&
                         picture->pixels.size() >= std::size_t(picture->width) * picture->height * 4;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, isWhole ? picture->width : 1, isWhole ? picture->height : 1, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, isWhole ? picture->pixels.data() : white);
    // The minifying filter is left at GL's default, which uses mipmaps; without them the texture
    // would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.texture;
}

const GpuInstances& GpuCache::Instances(const std::shared_ptr<const InstanceList>& list)
{
    auto found = instanceLists.find(list.get());
    if (found != instanceLists.end()) {
        if (found->second.source.lock() == list) {
            return found->second.gpu;
        }
        glDeleteBuffers(1, &found->second.gpu.buffer);
        instanceLists.erase(found);
    }
    InstancesEntry& entry = instanceLists[list.get()];
    entry.source = list;
    GpuInstances& gpu = entry.gpu;
    gpu.count = static_cast<int>(list->matrices.size());
    glm::vec3 low(1e30f), high(-1e30f);
    for (const glm::mat4& m : list->matrices) {
        // The fourth column of a placement matrix is its translation.
        low = glm::min(low, glm::vec3(m[3]));
        high = glm::max(high, glm::vec3(m[3]));
        // The length of the x axis stands for the placement's scale. The maximum starts at 1, so
        // scales of 0.5 and 2 give 2, but 0.5 alone gives 1.
        gpu.scale = std::max(gpu.scale, glm::length(glm::vec3(m[0])));
    }
    gpu.centre = gpu.count > 0 ? (low + high) * 0.5f : glm::vec3(0.0f);
    // Covers the origins only; the size of the mesh drawn at each comes on top of it.
    for (const glm::mat4& m : list->matrices) {
        gpu.radius = std::max(gpu.radius, glm::distance(glm::vec3(m[3]), gpu.centre));
    }
    glGenBuffers(1, &gpu.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->matrices.size() * sizeof(glm::mat4)),
                 list->matrices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return gpu;
}

// The cache holds weak pointers only, so it does not keep a source alive, and an expired one means
// its last owner is gone. Erase returns the next entry, which is why the iterator advances only
// when nothing was removed.
void GpuCache::Sweep()
{
    for (auto it = instanceLists.begin(); it != instanceLists.end();) {
        if (it->second.source.expired()) {
            glDeleteBuffers(1, &it->second.gpu.buffer);
            it = instanceLists.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine

#pragma once

#include "engine/core/MeshData.h"
#include "engine/core/Picture.h"
#include "engine/render/MeshInstances.h"

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// A run of a mesh's triangles that lie together, with its bounding sphere in the mesh's space.
struct MeshChunk
{
    int firstIndex = 0;
    int indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// A mesh in GPU buffers, with the bounding sphere used for culling. A large mesh (a whole track's
// road or barriers) is cut into chunks by area, so only the parts in view are drawn.
struct GpuMesh
{
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    glm::vec3 centre{0.0f}; // in the mesh's space
    float radius = 0.0f;
    std::vector<MeshChunk> chunks; // empty: drawn whole
};

// The placements of an InstanceList in a GPU buffer, with the bound of where they stand.
struct GpuInstances
{
    unsigned buffer = 0;
    int count = 0;
    glm::vec3 centre{0.0f}; // of the placements, in the list's space
    float radius = 0.0f;    // of the placements' origins around it
    float scale = 1.0f;     // the largest placement's scale
};

// GPU buffers per mesh and textures per picture, made on first draw and freed once the mesh or the
// picture itself is gone (checked every few hundred frames), so scene loads never leak GPU memory.
class GpuCache
{
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const std::shared_ptr<const MeshData>& mesh);
    unsigned Texture(const std::shared_ptr<const Picture>& picture);
    const GpuInstances& Instances(const std::shared_ptr<const InstanceList>& list);
    // Frees what belongs to meshes and pictures nobody holds any more.
    void Sweep();

    int MeshCount() const { return static_cast<int>(meshes.size()); }
    int TextureCount() const { return static_cast<int>(textures.size()); }

private:
    struct MeshEntry
    {
        std::weak_ptr<const MeshData> source;
        GpuMesh gpu;
    };
    struct TextureEntry
    {
        std::weak_ptr<const Picture> source;
        unsigned texture = 0;
    };
    struct InstancesEntry
    {
        std::weak_ptr<const InstanceList> source;
        GpuInstances gpu;
    };
    static GpuMesh Upload(const MeshData& mesh);
    static void Free(GpuMesh& mesh);

    std::unordered_map<const MeshData*, MeshEntry> meshes;
    std::unordered_map<const Picture*, TextureEntry> textures;
    std::unordered_map<const InstanceList*, InstancesEntry> instanceLists;
};

} // namespace engine

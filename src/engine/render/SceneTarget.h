#pragma once

#include <glm/glm.hpp>

namespace engine {

// The offscreen buffer the world is drawn into when the frame is smoothed afterwards: a colour
// texture and a depth buffer, or with samples > 1 multisampled buffers resolved into that texture.
// Made again when the drawable's size or the sample count changes.
class SceneTarget
{
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Sizes the buffers; false when the context cannot make them (nothing is kept then). Without
    // depth it only holds a copy of a frame drawn elsewhere.
    bool Fit(glm::ivec2 size, int samples, bool hasDepth = true);
    // Where the world is drawn.
    unsigned DrawFramebuffer() const { return samples > 1 ? multisampleFramebuffer : framebuffer; }
    // Resolves the samples into the colour texture (nothing to do without samples).
    void Resolve() const;
    unsigned ColorTexture() const { return colorTexture; }
    unsigned ResolvedFramebuffer() const { return framebuffer; }
    void Release();

private:
    glm::ivec2 size{0};
    int samples = 0;
    bool hasDepth = true;
    unsigned framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    unsigned multisampleFramebuffer = 0, multisampleColor = 0, multisampleDepth = 0;
};

} // namespace engine

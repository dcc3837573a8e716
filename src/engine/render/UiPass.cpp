/*
 * Turns the snapshot's 2D quads into one vertex buffer and draws them in list order, joining
 * neighbours that share a texture and a program into a single call. Glyph rows changed since the
 * last upload go to the atlas texture first, because quads may point at them. Vertices are
 * refilled on each draw, while the index buffer is kept and grows when the quads outnumber it.
 * Nothing is sorted: later quads cover earlier ones, so the order of the snapshot is the layering.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GpuCache.h"
#include "engine/render/RendererState.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Component counts and types must match the Attribute calls in DrawUi; offsets come from offsetof,
// so the order of the fields is free.
struct UiVertex
{
    glm::vec2 position;
    glm::vec2 texCoord;
    std::uint8_t color[4];
    glm::vec2 local;
    glm::vec4 shape; // fill kind, fill amount, corner radius, bevel
    glm::vec3 size;  // width, height, glyph flag
};

// Appends the quad's four corners going round from min, repeating shape and size on each so that
// neighbours can share a draw without per-quad uniforms. The index pattern in DrawUi relies on
// this corner order.
void Push(std::vector<UiVertex>& out, const UiQuad& q)
{
    std::uint8_t color[4];
    for (int k = 0; k < 4; ++k) {
        // Tints can push a channel past 1, so it is clamped before the cast; 0.5 becomes 127.5 +
        // 0.5 = 128.
        color[k] = static_cast<std::uint8_t>(glm::clamp(q.color[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    const glm::vec4 shape(float(static_cast<int>(q.fill)), q.fillAmount, q.cornerRadius, q.bevel);
    const glm::vec3 size(q.max - q.min, q.isGlyph ? 1.0f : 0.0f);
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& c : corners) {
        UiVertex v;
        v.position = glm::mix(q.min, q.max, c);
        v.texCoord = glm::mix(q.uvMin, q.uvMax, c);
        std::copy(color, color + 4, v.color);
        v.local = c;
        v.shape = shape;
        v.size = size;
        out.push_back(v);
    }
}

// Which of the layer's programs a quad needs: 0 plain, 1 shaped, 2 radial.
int KindOf(const UiQuad& q)
{
    if (q.fill == UiQuad::Fill::RADIAL) {
        return 2;
    }
    return q.fill != UiQuad::Fill::NONE || q.cornerRadius > 0.0f || q.bevel > 0.0f ? 1 : 0;
}

void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalised, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

// Sends just the changed rows, at full width; an empty range returns without touching GL.
void Renderer::UploadAtlas()
{
    if (atlas->DirtyEnd() <= atlas->DirtyBegin()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    // Texels are one byte each and rows are packed, so the default alignment of 4 could misread
    // the row starts.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int first = atlas->DirtyBegin();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::SIZE, atlas->DirtyEnd() - first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    atlas->Texels().data() + static_cast<std::size_t>(first) * GlyphAtlas::SIZE);
    atlas->MarkUploaded();
}

void Renderer::DrawUi()
{
    uiDrawCalls = 0;
    uiTriangles = 0;
    const std::vector<UiQuad>& quads = snapshot.ui;
    if (quads.empty()) {
        return;
    }
    UploadAtlas();
    std::vector<UiVertex> vertices;
    vertices.reserve(quads.size() * 4);
    for (const UiQuad& quad : quads) {
        Push(vertices, quad);
    }
    // The attribute pointers remember uiBuffer by name, so refilling it later needs no new setup.
    if (!uiArray) {
        glGenVertexArrays(1, &uiArray);
        glBindVertexArray(uiArray);
        glGenBuffers(1, &uiBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
        Attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
        Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, texCoord));
        Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
        Attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
        Attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
        Attribute(5, 3, GL_FLOAT, GL_FALSE, offsetof(UiVertex, size));
        glGenBuffers(1, &uiIndexBuffer);
    }
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // Growing to twice the need avoids a rebuild for each added quad: 100 quads make room for 200,
    // or 1200 indices. Binding the index buffer while uiArray is bound also records it there for
    // later frames.
    if (static_cast<int>(quads.size()) > uiIndexQuads) {
        uiIndexQuads = static_cast<int>(quads.size()) * 2;
        std::vector<std::uint32_t> indices;
        indices.reserve(static_cast<std::size_t>(uiIndexQuads) * 6);
        for (std::uint32_t q = 0; q < std::uint32_t(uiIndexQuads); ++q) {
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(q * 4 + k);
            }
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    for (ShaderProgram& program : programs->ui) {
        glUseProgram(program.Id());
        glUniform2f(program.Uniform("uScreen"), float(snapshot.drawableSize.x),
                    float(snapshot.drawableSize.y));
        glUniform1i(program.Uniform("uTexture"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, uiSampler);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // With the depth test off, list order decides what is on top. The alpha factors leave the
    // target's own alpha unchanged.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // One draw per run of quads that share a texture and a program: the atlas serves glyphs and plain
    // quads alike.
    int boundKind = -1;
    std::size_t first = 0;
    while (first < quads.size()) {
        const Picture* texture = quads[first].picture.get();
        const int kind = KindOf(quads[first]);
        std::size_t end = first + 1;
        // Only neighbours join, as reordering would change the layering: pictures A, B, A take
        // three draws.
        while (end < quads.size() && quads[end].picture.get() == texture && KindOf(quads[end]) == kind) {
            ++end;
        }
        if (kind != boundKind) {
            boundKind = kind;
            glUseProgram(programs->ui[std::size_t(kind)].Id());
        }
        glBindTexture(GL_TEXTURE_2D, texture ? cache->Texture(quads[first].picture) : atlasTexture);
        const auto count = static_cast<GLsizei>((end - first) * 6);
        // The last argument is a byte offset: a run from quad 10 starts at 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
        uiDrawCalls += 1;
        uiTriangles += count / 3;
        first = end;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

} // namespace engine

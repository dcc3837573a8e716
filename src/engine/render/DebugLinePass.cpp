/*
 * Draws the collected debug lines over the world with the debug shader. The whole list is uploaded
 * each time and drawn twice from the same buffer, with opposite depth tests, so every part of a
 * line appears either faint or at full strength. This needs the world's depth still in the bound
 * framebuffer.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/RendererState.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

constexpr float LINE_WIDTH = 2.0f;    // pixels, where the context draws wide lines
constexpr float HIDDEN_ALPHA = 0.35f; // strength of a line's parts behind the world

} // namespace

void Renderer::DrawDebugLines(DrawState& state)
{
    const std::vector<DebugLines::Vertex>& vertices = debugLines.Vertices();
    if (vertices.empty()) {
        return;
    }
    // Made at the first draw that has lines, then kept. The vertex array remembers the attribute
    // layout and its buffer, so later draws only bind it.
    if (!debugArray) {
        glGenVertexArrays(1, &debugArray);
        glBindVertexArray(debugArray);
        glGenBuffers(1, &debugBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, debugBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugLines::Vertex),
                              reinterpret_cast<const void*>(offsetof(DebugLines::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugLines::Vertex),
                              reinterpret_cast<const void*>(offsetof(DebugLines::Vertex, colour)));
        // The widths start at 1 so the clamp still has a valid range if the query writes nothing.
        // A context that reports 1 to 1 turns the wanted 2 pixels into 1.
        GLfloat widths[2] = {1.0f, 1.0f};
        glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, widths);
        debugLineWidth = std::clamp(LINE_WIDTH, widths[0], widths[1]);
    }
    glBindVertexArray(debugArray);
    glBindBuffer(GL_ARRAY_BUFFER, debugBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DebugLines::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    ShaderProgram& program = programs->debug;
    glUseProgram(program.Id());
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(state.viewProjection));
    glLineWidth(debugLineWidth);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the zero and one factors leave the target's own alpha
    // unchanged.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    // Lines test depth but do not write it; otherwise the first pass would alter the depth that
    // the second compares against.
    glDepthMask(GL_FALSE);
    const auto count = static_cast<GLsizei>(vertices.size());
    // Behind the world first, faint, so a box half under the road still reads as a box.
    glDepthFunc(GL_GREATER);
    glUniform1f(program.Uniform("uAlpha"), HIDDEN_ALPHA);
    glDrawArrays(GL_LINES, 0, count);
    glDepthFunc(GL_LEQUAL);
    glUniform1f(program.Uniform("uAlpha"), 1.0f);
    glDrawArrays(GL_LINES, 0, count);
    state.drawCalls += 2;
    // Width, depth writes, depth test and blending are put back so they do not leak into later
    // drawing.
    glLineWidth(1.0f);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace engine

/*
 * Draws the 3D part of a frame from the snapshot: the shadow map if it is enabled, then opaque
 * meshes, sky, ground patches and transparent meshes. DrawWorld fills a DrawState with matrices
 * and culling planes, which the later steps read and to which the mesh steps add their counts. A
 * mesh is first resolved to the version and bound seen from the camera, then culled, then drawn by
 * chunks or as one instanced group. The map comes first, since its matrices and the hasShadow flag
 * decide which shaders and patches follow.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"
#include "engine/render/RendererState.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// m beyond the shadowed square, along the sun, that still reads the shadow map: a tall caster's
// shadow reaches that far out of it under a low sun.
constexpr float RECEIVER_MARGIN = 15.0f;

// Reads the planes off the rows of the matrix; glm stores columns, hence the transpose. A
// clip-space test such as x >= -w becomes row 3 + row 0, with the inside on the positive side.
// Dividing by the normal's length turns results into distances in world units, which IsInside can
// compare with a radius.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m)
{
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                       t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) {
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

// Takes the longest axis, so a bounding radius still covers an unevenly scaled mesh: scales of 1,
// 2 and 3 give 3.
float MaxScale(const glm::mat4& m)
{
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// False only when the sphere lies wholly behind one plane. A sphere near a corner may pass without
// touching the volume, which costs a needless draw but leaves no hole in the picture.
bool IsInside(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius)
{
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

// Writes to the program in use, so glUseProgram has to come first.
void SetMatrix(ShaderProgram& program, const char* name, const glm::mat4& m)
{
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void SetVec3(ShaderProgram& program, const char* name, const glm::vec3& v)
{
    glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v));
}

// Draws the chunks of a mesh inside the planes, consecutive ones in one call; returns the triangles.
// With a split, only the chunks on the wanted side of it (inside or outside the shadowed square).
int DrawVisible(const GpuMesh& mesh, const glm::mat4& model, const std::array<glm::vec4, 6>& planes,
                int& drawCalls, const std::array<glm::vec4, 6>* split = nullptr, bool isInsideWanted = true)
{
    glBindVertexArray(mesh.vertexArray);
    if (mesh.chunks.empty()) {
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        drawCalls += 1;
        return mesh.indexCount / 3;
    }
    const float scale = MaxScale(model);
    int triangles = 0;
    int runFirst = 0, runCount = 0;
    // Ends the current run. A run keeps just its start and length, so the chunks must lie back to
    // back in the index buffer, in list order. With four chunks of 300 indices and the third
    // culled, two calls draw 600 and 300 indices, 300 triangles in all.
    auto flush = [&] {
        if (runCount > 0) {
            glDrawElements(GL_TRIANGLES, runCount, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(std::size_t(runFirst) * sizeof(std::uint32_t)));
            drawCalls += 1;
            triangles += runCount / 3;
        }
        runCount = 0;
    };
    for (const MeshChunk& chunk : mesh.chunks) {
        const glm::vec3 centre = glm::vec3(model * glm::vec4(chunk.centre, 1.0f));
        // Either reason to skip a chunk leaves a gap in the indices, so the run has to end. A
        // chunk is on exactly one side of the split, so two calls with opposite sides draw each
        // visible one once.
        if (!IsInside(planes, centre, chunk.radius * scale) ||
            (split && IsInside(*split, centre, chunk.radius * scale) != isInsideWanted)) {
            flush();
            continue;
        }
        if (runCount == 0) {
            runFirst = chunk.firstIndex;
        }
        runCount += chunk.indexCount;
    }
    flush();
    return triangles;
}

// Every placement of an instanced mesh in one call; returns the triangles.
int DrawInstanced(const GpuMesh& mesh, const GpuInstances& group, int& drawCalls)
{
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, group.buffer);
    // A matrix attribute takes four slots, one per column, at 0, 16, 32 and 48 bytes; divisor 1
    // advances it per placement rather than per vertex.
    for (GLuint k = 0; k < 4; ++k) {
        glEnableVertexAttribArray(5 + k);
        glVertexAttribPointer(5 + k, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(k * sizeof(glm::vec4)));
        glVertexAttribDivisor(5 + k, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, group.count);
    // The mesh's own array is shared with plain draws of it: leave it as it was.
    for (GLuint k = 0; k < 4; ++k) {
        glVertexAttribDivisor(5 + k, 0);
        glDisableVertexAttribArray(5 + k);
    }
    drawCalls += 1;
    return mesh.indexCount / 3 * group.count;
}

// What a draw shows seen from eye: its mesh (for instances the detailed or the plain one by distance,
// none beyond reach) and the bound to cull it by.
struct Shown
{
    // Points into the MeshDraw, so it holds only while the snapshot's mesh list is untouched; null
    // means draw nothing.
    const std::shared_ptr<const MeshData>* mesh = nullptr;
    // Null for a plain mesh. It is kept across later cache lookups, so the cache must not move its
    // entries during a pass.
    const GpuInstances* group = nullptr;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// Picks the mesh by distance and works out the bound that the callers cull with. They must test
// mesh for null: that is the answer beyond drawDistance, and also beyond detailDistance when there
// is no farMesh.
Shown WhatIsShown(const MeshDraw& draw, GpuCache& cache, const glm::vec3& eye, float detailReach)
{
    Shown shown;
    const float scale = MaxScale(draw.model);
    if (!draw.instances) {
        const GpuMesh& mesh = cache.Mesh(draw.mesh);
        shown.mesh = &draw.mesh;
        shown.centre = glm::vec3(draw.model * glm::vec4(mesh.centre, 1.0f));
        shown.radius = mesh.radius * scale;
        return shown;
    }
    const GpuInstances& group = cache.Instances(draw.instances);
    const GpuMesh& near = cache.Mesh(draw.mesh);
    shown.group = &group;
    shown.centre = glm::vec3(draw.model * glm::vec4(group.centre, 1.0f));
    // Spread of the placements plus the reach of one mesh from its own origin: 20 + (1 + 2) * 1.5
    // = 24.5 at a model scale of 1. The detailed mesh's bound serves for the far one too.
    shown.radius = (group.radius + (glm::length(near.centre) + near.radius) * group.scale) * scale;
    // Measured to the edge of the placements, and 0 within them. An eye 70 from the centre of a
    // group of radius 20 is 50 away; with detail to 40, drawing to 120 and a detailReach of 1, it
    // gets the far mesh.
    const float away = std::max(0.0f, glm::distance(eye, shown.centre) - group.radius * scale);
    if (away < draw.detailDistance * detailReach) {
        shown.mesh = &draw.mesh;
    } else if (away < draw.drawDistance * detailReach && draw.farMesh) {
        shown.mesh = &draw.farMesh;
    }
    return shown;
}

// Order of the opaque draws: fewer program, texture and material changes.
struct DrawOrder
{
    int program;
    const Picture* texture;
    const Material* material;
    float distance;
    const MeshDraw* draw;
    int split; // -1 the whole mesh; else only its chunks outside (0) or inside (1) the shadowed square
    Shown shown;
};

} // namespace

// Makes the depth-only target that DrawShadowMap fills. Returns false if the framebuffer is not
// complete; shadowSize is set either way, and framebuffer 0 is left bound.
bool Renderer::MakeShadowMap(int size)
{
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison, which the linear filter can smooth,
    // instead of the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize = size;
    return isComplete;
}

// The order matters: the meshes read the map, the sky and patches are tested against opaque depth,
// and transparent meshes blend over all of these. Without HIGH shadows no framebuffer is bound
// here, so the caller must have bound the world's.
void Renderer::DrawWorld(DrawState& state)
{
    const CameraView& camera = snapshot.camera;
    const EnvironmentView& env = snapshot.environment;
    state.viewProjection = camera.projection * camera.view;
    state.planes = FrustumPlanes(state.viewProjection);
    // DrawMeshes runs twice per frame; this number lets it send each program's frame uniforms
    // once.
    frameIndex += 1;
    if (settings.shadows == ShadowQuality::HIGH) {
        DrawShadowMap(state);
    }
    glViewport(0, 0, worldSize.x, worldSize.y);
    // glClear obeys the depth mask, so depth writing must be on before it.
    glDepthMask(GL_TRUE);
    glClearColor(env.fogColor.r, env.fogColor.g, env.fogColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    DrawMeshes(state, false);
    DrawSky(state);
    DrawBlobs(state);
    DrawMeshes(state, true);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Renders the casters' depth as seen from the sun, and leaves in state the matrices and planes the
// mesh pass needs. sunDirection must be a unit vector pointing towards the sun, or reach is no
// longer the true distance. It ends with worldFramebuffer bound.
void Renderer::DrawShadowMap(DrawState& state)
{
    const EnvironmentView& env = snapshot.environment;
    const float half = env.shadowDistance * 0.5f;
    const float reach = env.shadowDistance * 2.0f + 60.0f; // from the light's eye through the square
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical sun uses
    // z.
    const glm::vec3 up = std::abs(env.sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView =
        glm::lookAt(snapshot.shadowFocus + env.sunDirection * reach, snapshot.shadowFocus, up);
    // Keep the square on whole texels as the focus moves, so shadow edges do not crawl.
    const float texel = env.shadowDistance / float(shadowSize);
    const glm::vec4 origin = lightView * glm::vec4(snapshot.shadowFocus, 1.0f);
    const glm::vec2 snapped = glm::round(glm::vec2(origin) / texel) * texel;
    lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * lightView;
    const glm::mat4 lightProjection = glm::ortho(-half, half, -half, half, 1.0f, reach * 2.0f);
    state.shadowViewProjection = lightProjection * lightView;
    // Maps clip coordinates from -1..1 to the 0..1 of texture lookups: -1 becomes 0 and 1 stays 1.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    state.shadowMatrix = bias * state.shadowViewProjection;
    state.shadowPlanes = FrustumPlanes(state.shadowViewProjection);
    // A surface far along the sun's line from the square falls in its texels too, but no caster in the
    // box reaches it: it is drawn with the cheaper shader that does not read the map.
    const float band = half + RECEIVER_MARGIN;
    // For a shadowDistance of 80, reach is 220 and the band 40 + 15 = 55, so receivers lie between
    // depths 165 and 275, a thinner box than the casters' 1 to 440.
    state.receiverPlanes =
        FrustumPlanes(glm::ortho(-half, half, -half, half, reach - band, reach + band) * lightView);
    const std::array<glm::vec4, 6>& planes = state.shadowPlanes;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowSize, shadowSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so a lit surface does not shadow
    // itself.
    glPolygonOffset(2.0f, 4.0f);
    for (ShaderProgram* program : {&programs->depth, &programs->depthInstanced}) {
        glUseProgram(program->Id());
        SetMatrix(*program, "uViewProjection", state.shadowViewProjection);
    }
    // The loop above ends with depthInstanced in use; this starting value has to agree with its
    // last entry.
    bool isInstancedBound = true;
    for (const MeshDraw& draw : snapshot.meshes) {
        if (!draw.castsShadows || draw.material->isTransparent) {
            continue;
        }
        // The camera's position, not the light's, picks the detail, so instanced shadows match
        // what is drawn. Culling uses the light's planes, because a caster off screen can still
        // shadow the view.
        const Shown shown = WhatIsShown(draw, *cache, snapshot.camera.position, settings.detailReach);
        if (!shown.mesh || !IsInside(planes, shown.centre, shown.radius)) {
            continue;
        }
        const bool isInstanced = shown.group != nullptr;
        ShaderProgram& program = isInstanced ? programs->depthInstanced : programs->depth;
        if (isInstanced != isInstancedBound) {
            isInstancedBound = isInstanced;
            glUseProgram(program.Id());
        }
        SetMatrix(program, "uModel", draw.model);
        if (isInstanced) {
            state.triangles += DrawInstanced(cache->Mesh(*shown.mesh), *shown.group, state.drawCalls);
            continue;
        }
        // The bound tested above is that of draw.mesh, so a shadowMesh must not reach outside it.
        const GpuMesh& mesh = cache->Mesh(draw.shadowMesh ? draw.shadowMesh : draw.mesh);
        state.triangles += DrawVisible(mesh, draw.model, planes, state.drawCalls);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer);
    state.hasShadow = true;
}

// Collects the visible draws of one kind, sorts them, then draws them while skipping state already
// set. The opaque pass sorts by state, the transparent one from far to near so that blending
// layers correctly.
void Renderer::DrawMeshes(DrawState& state, bool isTransparentPass)
{
    const CameraView& camera = snapshot.camera;
    const EnvironmentView& env = snapshot.environment;
    std::vector<DrawOrder> order;
    order.reserve(snapshot.meshes.size());
    for (const MeshDraw& draw : snapshot.meshes) {
        const Material& material = *draw.material;
        if (material.isTransparent != isTransparentPass) {
            continue;
        }
        const Shown shown = WhatIsShown(draw, *cache, camera.position, settings.detailReach);
        if (!shown.mesh || !IsInside(state.planes, shown.centre, shown.radius)) {
            continue;
        }
        const GpuMesh& mesh = cache->Mesh(*shown.mesh);
        const glm::vec3 centre = shown.centre;
        int program = material.isUnlit ? WORLD_UNLIT : 0;
        program |= shown.group ? WORLD_INSTANCED : 0;
        program |= material.texture ? WORLD_TEXTURED : 0;
        program |= material.gloss > 0.0f && !material.isUnlit ? WORLD_GLOSSY : 0;
        program |= material.isDoubleSided ? WORLD_DOUBLE_SIDED : 0;
        const float distance = glm::distance(centre, camera.position);
        // Reading the shadow map is the dearest part of a pixel: only what lies in its square pays.
        if (state.hasShadow && !material.isUnlit && !shown.group && !mesh.chunks.empty()) {
            // A lit mesh with chunks goes in twice: once with the costlier shader for the chunks
            // that may touch the receivers' box, once with the cheaper one for the rest. Other
            // meshes are judged whole by their bound below.
            order.push_back(
                {program | WORLD_SHADOWED, material.texture.get(), &material, distance, &draw, 1, shown});
            order.push_back({program, material.texture.get(), &material, distance, &draw, 0, shown});
            continue;
        }
        if (state.hasShadow && !material.isUnlit && IsInside(state.receiverPlanes, centre, shown.radius)) {
            program |= WORLD_SHADOWED;
        }
        order.push_back({program, material.texture.get(), &material, distance, &draw, -1, shown});
    }
    if (isTransparentPass) {
        std::sort(order.begin(), order.end(),
                  [](const DrawOrder& a, const DrawOrder& b) { return a.distance > b.distance; });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Transparent surfaces are still tested against opaque depth but do not write theirs, so
        // they cannot hide each other.
        glDepthMask(GL_FALSE);
    } else {
        // drawOrder outranks the rest; comparing the pointers merely brings equal textures and
        // materials together.
        std::sort(order.begin(), order.end(), [](const DrawOrder& a, const DrawOrder& b) {
            // Near first within a state, so the depth test spares the pixels hidden behind.
            return std::tie(a.material->drawOrder, a.program, a.texture, a.material, a.distance) <
                   std::tie(b.material->drawOrder, b.program, b.texture, b.material, b.distance);
        });
    }
    const float fogSpan = env.fogEnd - env.fogStart;
    int bound = -1;
    const Material* boundMaterial = nullptr;
    for (const DrawOrder& item : order) {
        const MeshDraw& draw = *item.draw;
        const Material& material = *item.material;
        ShaderProgram* program = WorldProgram(item.program);
        if (!program) {
            continue;
        }
        if (item.program != bound) {
            bound = item.program;
            // Uniforms belong to a program, so the same material has to be sent again after a
            // switch.
            boundMaterial = nullptr;
            glUseProgram(program->Id());
            // Uniform values survive a program switch, so these are sent once per program and
            // frame.
            if (programs->worldFrame[bound] != frameIndex) {
                programs->worldFrame[bound] = frameIndex;
                SetMatrix(*program, "uViewProjection", state.viewProjection);
                SetMatrix(*program, "uShadowMatrix", state.shadowMatrix);
                SetVec3(*program, "uSunDirection", env.sunDirection);
                SetVec3(*program, "uSunColor", env.sunColor);
                SetVec3(*program, "uSkyColor", env.skyColor);
                SetVec3(*program, "uGroundColor", env.groundColor);
                glUniform1f(program->Uniform("uAmbient"), env.ambientIntensity);
                SetVec3(*program, "uFogColor", env.fogColor);
                SetVec3(*program, "uCameraPosition", camera.position);
                SetVec3(*program, "uCameraForward", camera.forward);
                glUniform1f(program->Uniform("uShadowStrength"), env.shadowStrength);
                const float texel = shadowSize > 0 ? 1.0f / float(shadowSize) : 0.0f;
                glUniform2f(program->Uniform("uShadowTexel"), texel, texel);
                glUniform1i(program->Uniform("uTexture"), 0);
                glUniform1i(program->Uniform("uShadowMap"), 1);
            }
            if (item.program & WORLD_SHADOWED) {
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, shadowTexture);
                // Sampler 0 lets the comparison mode set in MakeShadowMap apply. Unit 0 is made
                // active again so that later texture binds do not replace the map.
                glBindSampler(1, 0);
                glActiveTexture(GL_TEXTURE0);
            }
        }
        if (&material != boundMaterial) {
            boundMaterial = &material;
            if (material.texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, cache->Texture(material.texture));
                glBindSampler(0, worldSampler);
            }
            glUniform1f(program->Uniform("uGloss"), material.gloss);
            const glm::vec2 fog =
                material.isFogged ? glm::vec2(env.fogStart, 1.0f / fogSpan) : glm::vec2(0.0f);
            glUniform2f(program->Uniform("uFog"), fog.x, fog.y);
            if (material.isDoubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
        }
        const GpuMesh& mesh = cache->Mesh(*item.shown.mesh);
        SetMatrix(*program, "uModel", draw.model);
        // Meshes wind counter-clockwise seen from the front; the view's mirror turns that around.
        glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0.0f ? GL_CCW : GL_CW);
        const glm::vec4 color = material.color * draw.tint;
        glUniform4f(program->Uniform("uColor"), color.r, color.g, color.b, color.a);
        SetVec3(*program, "uEmission", material.emission + draw.emission);
        glUniform1f(program->Uniform("uGlowScale"), draw.glowScale);
        if (item.shown.group) {
            state.triangles += DrawInstanced(mesh, *item.shown.group, state.drawCalls);
            continue;
        }
        state.triangles += item.split < 0 ? DrawVisible(mesh, draw.model, state.planes, state.drawCalls)
                                          : DrawVisible(mesh, draw.model, state.planes, state.drawCalls,
                                                        &state.receiverPlanes, item.split == 1);
    }
    glBindVertexArray(0);
    if (isTransparentPass) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Runs after the opaque meshes and writes no depth, so patches and transparent meshes still
// compare against those meshes. It leaves culling and depth writing on.
void Renderer::DrawSky(const DrawState& state)
{
    const EnvironmentView& env = snapshot.environment;
    ShaderProgram& program = programs->sky;
    glUseProgram(program.Id());
    SetMatrix(program, "uInverseViewProjection", glm::inverse(state.viewProjection));
    SetVec3(program, "uSkyColor", env.skyColor);
    SetVec3(program, "uHorizonColor", env.horizonColor);
    SetVec3(program, "uGroundColor", env.groundColor);
    SetVec3(program, "uSunDirection", env.sunDirection);
    SetVec3(program, "uSunColor", env.sunColor);
    // The value is the cosine of the disc's angle in radians; no cosine reaches 2, so 2 stands for
    // no disc.
    glUniform1f(program.Uniform("uSunDisc"), env.sunDiscSize > 0.0f ? std::cos(env.sunDiscSize) : 2.0f);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Turns the patches into world-space triangles on the CPU, so that one call draws them together.
// It relies on the depth test that DrawWorld has turned on.
void Renderer::DrawBlobs(const DrawState& state)
{
    struct BlobVertex
    {
        glm::vec3 position;
        glm::vec2 corner;
        float opacity;
    };
    std::vector<BlobVertex> vertices;
    const float reach = snapshot.environment.shadowDistance * 0.5f;
    for (const BlobDraw& blob : snapshot.blobs) {
        float opacity = blob.opacity;
        if (state.hasShadow) {
            // The shadow map covers the square around the focus; patches take over beyond it.
            const glm::vec3 at = glm::vec3(blob.model[3]);
            const float away =
                glm::length(glm::vec2(at.x - snapshot.shadowFocus.x, at.z - snapshot.shadowFocus.z));
            // With a shadowDistance of 80 reach is 40: a patch is gone within 24 of the focus, at
            // half strength at 30 and at full strength from 36.
            opacity *= glm::smoothstep(reach * 0.6f, reach * 0.9f, away);
        }
        if (opacity <= 0.01f) {
            continue;
        }
        const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            // The corners run from -1 to 1 and are halved into a unit square in the model's xz
            // plane; the model gives it size and tilt.
            const glm::vec3 p = glm::vec3(blob.model * glm::vec4(c.x * 0.5f, 0.0f, c.y * 0.5f, 1.0f));
            vertices.push_back({p, c, opacity});
        }
    }
    if (vertices.empty()) {
        return;
    }
    if (!blobArray) {
        glGenVertexArrays(1, &blobArray);
        glBindVertexArray(blobArray);
        glGenBuffers(1, &blobBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BlobVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BlobVertex),
                              reinterpret_cast<const void*>(offsetof(BlobVertex, corner)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(BlobVertex),
                              reinterpret_cast<const void*>(offsetof(BlobVertex, opacity)));
    }
    glBindVertexArray(blobArray);
    glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BlobVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    ShaderProgram& program = programs->blob;
    glUseProgram(program.Id());
    SetMatrix(program, "uViewProjection", state.viewProjection);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the patch towards the viewer in depth, so it is not lost in the ground it lies on.
    glPolygonOffset(-1.0f, -2.0f);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace engine

/*
 * Carries the drawn world from wherever it was rendered to the screen, and lays the speed effect
 * over it. BeginWorldTarget picks the framebuffer the world is drawn into, and FinishWorldTarget
 * must follow with the same size to copy, resolve, stretch or smooth the result. The two share
 * worldFramebuffer and worldSize, where a framebuffer of 0 means the world went straight to the
 * screen. When a buffer cannot be made, the settings themselves are lowered, so later frames take
 * the plain path.
 */
#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererState.h"
#include "engine/render/SceneTarget.h"

#include <glm/glm.hpp>

namespace engine {

namespace {

constexpr int MULTISAMPLE_SAMPLES = 4;
// The low picture draws the world at this share of the width and height (half the pixels) and
// stretches it over the screen; the 2D layer stays sharp.
constexpr float LOW_WORLD_SCALE = 0.7f;

// Draws three vertices from the given array with whatever program, textures and blending the
// caller has set. Unbinding afterwards keeps later vertex setup from changing this array.
void DrawScreenTriangle(unsigned array)
{
    glBindVertexArray(array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace

// Fields not set here keep the defaults of RenderSettings.
RenderSettings RenderSettings::ForQuality(GraphicsQuality quality)
{
    RenderSettings settings;
    if (quality == GraphicsQuality::LOW) {
        settings.shadows = ShadowQuality::LOW;
        settings.antiAliasing = AntiAliasing::NONE;
        settings.detailReach = 0.5f;
        settings.worldScale = LOW_WORLD_SCALE;
    } else {
        settings.shadows = ShadowQuality::HIGH;
        settings.antiAliasing = AntiAliasing::SMOOTH_PASS;
        settings.detailReach = 1.0f;
    }
    return settings;
}

// Takes over all the wanted settings but the font path, which stays as it was. Before the renderer
// is ready they are only stored, since the rest needs a GL context.
void Renderer::Apply(const RenderSettings& wanted)
{
    const std::string font = settings.fontPath;
    settings = wanted;
    settings.fontPath = font;
    if (!isReady) {
        return;
    }
    // The map is rebuilt only when shadows are HIGH and its size differs, so going to LOW and back
    // at one size costs nothing.
    if (settings.shadows == ShadowQuality::HIGH && shadowSize != settings.shadowMapSize) {
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowTexture);
        shadowFramebuffer = shadowTexture = 0;
        if (!MakeShadowMap(settings.shadowMapSize)) {
            Debug::LogError("No shadow map on this context: ground shadows are soft patches only");
            settings.shadows = ShadowQuality::LOW;
        }
    }
    settings.worldScale = glm::clamp(settings.worldScale, 0.5f, 1.0f);
    if (!UsesSceneTarget() && sceneTarget) {
        sceneTarget->Release();
    }
}

bool Renderer::UsesSceneTarget() const
{
    return settings.antiAliasing != AntiAliasing::NONE || settings.worldScale < 1.0f;
}

// Returns the framebuffer to draw the world into and leaves it bound; worldSize then holds the
// size to draw at. At 1280x720 and a scale of 0.7 that is 896x504.
unsigned Renderer::BeginWorldTarget(glm::ivec2 size)
{
    worldFramebuffer = 0;
    worldSize = size;
    if (UsesSceneTarget() && snapshot.hasCamera) {
        if (!sceneTarget) {
            sceneTarget = std::make_unique<SceneTarget>();
        }
        const bool isScaled = settings.worldScale < 1.0f;
        if (settings.antiAliasing == AntiAliasing::SMOOTH_PASS && !isScaled) {
            // Drawn on the screen, then copied aside for the smoothing pass: no depth buffer of
            // our own, which at 1280x720 saves 3.5 MiB.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return 0;
        }
        // A scaled world gets one sample even under MULTISAMPLE: GL refuses a blit that resolves
        // samples and changes the size at once.
        const int samples =
            settings.antiAliasing == AntiAliasing::MULTISAMPLE && !isScaled ? MULTISAMPLE_SAMPLES : 1;
        const glm::ivec2 scaled = glm::max(glm::ivec2(glm::round(glm::vec2(size) * settings.worldScale)), 1);
        if (sceneTarget->Fit(scaled, samples)) {
            worldFramebuffer = sceneTarget->DrawFramebuffer();
            worldSize = scaled;
        } else {
            Debug::LogError("No offscreen buffer for the world on this context: it is drawn straight");
            settings.antiAliasing = AntiAliasing::NONE;
            settings.worldScale = 1.0f;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, worldFramebuffer);
    return worldFramebuffer;
}

void Renderer::FinishWorldTarget(glm::ivec2 size)
{
    // An unscaled smooth pass drew on the screen itself, so the picture is copied into the texture
    // first: a shader cannot sample the default framebuffer. Size and pixels match one to one,
    // hence GL_NEAREST.
    if (worldFramebuffer == 0 && settings.antiAliasing == AntiAliasing::SMOOTH_PASS && snapshot.hasCamera) {
        if (!sceneTarget) {
            sceneTarget = std::make_unique<SceneTarget>();
        }
        if (!sceneTarget->Fit(size, 1, false)) {
            Debug::LogError("No offscreen buffer for smoothed edges on this context: edges stay sharp");
            settings.antiAliasing = AntiAliasing::NONE;
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneTarget->ResolvedFramebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        worldSize = size;
        Smooth(size);
        return;
    }
    if (worldFramebuffer == 0) {
        return;
    }
    worldFramebuffer = 0;
    const bool isScaled = worldSize != size;
    // A stretched world skips the smoothing pass; the linear filter of the blit already blends its
    // pixels.
    if (settings.antiAliasing != AntiAliasing::SMOOTH_PASS || isScaled) {
        // Straight from the samples, or stretched from the smaller world, to the screen.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget->DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          isScaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        return;
    }
    Smooth(size);
}

// Reads the colour texture and writes to the screen, so the texture must hold the finished,
// resolved world by now. Depth test, blending and culling stay off afterwards; depth writes are
// turned back on because a later depth clear would otherwise do nothing.
void Renderer::Smooth(glm::ivec2 size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    ShaderProgram& program = programs->smooth;
    glUseProgram(program.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget->ColorTexture());
    glBindSampler(0, uiSampler); // linear, clamped
    glUniform1i(program.Uniform("uScene"), 0);
    // The last valid pixel, 1279 and 719 at 1280x720: the shader clamps its neighbour reads to it,
    // as texelFetch ignores the sampler's clamping.
    glUniform2i(program.Uniform("uLast"), size.x - 1, size.y - 1);
    DrawScreenTriangle(skyArray);
    glDepthMask(GL_TRUE);
}

// Blends over whatever framebuffer and viewport are current, so it belongs after FinishWorldTarget
// if the streaks are to stay unsmoothed.
void Renderer::DrawSpeedEffect(glm::ivec2 size)
{
    const EffectView& effect = snapshot.effect;
    if (!snapshot.hasCamera || !effect.IsActive()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends by the source's alpha, while the alpha already in the framebuffer is kept.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    ShaderProgram& program = programs->speed;
    glUseProgram(program.Id());
    glUniform2f(program.Uniform("uScreen"), float(size.x), float(size.y));
    glUniform1f(program.Uniform("uStreaks"), effect.streaks);
    glUniform3f(program.Uniform("uTintColor"), effect.tintColor.r, effect.tintColor.g, effect.tintColor.b);
    glUniform1f(program.Uniform("uTint"), effect.tint);
    glUniform1f(program.Uniform("uTime"), effect.time);
    DrawScreenTriangle(skyArray);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace engine

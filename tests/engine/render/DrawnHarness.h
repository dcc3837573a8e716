#pragma once

#include "app/GlWindow.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PoseHistory.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace rendertest {

constexpr double FRAME = 1.0 / 60.0;

// A colour read back from a frame, 0..1 a channel.
inline glm::vec3 Pixel(const engine::RgbImage& image, glm::vec2 at)
{
    const int x = glm::clamp(static_cast<int>(at.x), 0, image.width - 1);
    const int y = glm::clamp(static_cast<int>(at.y), 0, image.height - 1);
    const std::uint8_t* p = image.At(x, y);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

inline float Difference(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

// A drawn engine on an offscreen surface of llvmpipe: the engine's frames are drawn as a window's
// would be, and read back for their pixels.
class DrawnTest : public ::testing::Test
{
protected:
    explicit DrawnTest(glm::ivec2 size = {640, 360}, bool isEs = false) : surfaceSize(size), isEs(isEs) {}

    void SetUp() override
    {
        app::GlWindow::Setup setup;
        setup.size = surfaceSize;
        setup.isOffscreen = true;
        setup.isVsync = false;
        std::string error;
        if (isEs) {
            setenv("GRIDLIGHT_GLES", "1", 1);
        }
        surface = app::GlWindow::Open(setup, error);
        unsetenv("GRIDLIGHT_GLES");
        ASSERT_TRUE(surface) << error;
        engine = std::make_unique<engine::Engine>();
        engine->input.SetScreenSize(surface->WindowSize());
        engine->AddSystem(std::make_unique<engine::PoseHistory>());
        renderer = &engine->AddSystem(std::make_unique<engine::Renderer>(*surface));
        ASSERT_TRUE(renderer->IsReady());
    }
    void TearDown() override
    {
        engine.reset(); // the renderer's GL objects go while the surface's context lives
        surface.reset();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine->Frame(FRAME);
        }
    }
    engine::RgbImage Capture() const
    {
        engine::RgbImage image;
        EXPECT_TRUE(renderer->Capture(image));
        return image;
    }
    // Where a world point lands in the last frame, in pixels from the top left; behind the view it
    // lands outside the frame.
    glm::vec2 Project(const glm::vec3& world) const
    {
        const engine::CameraView& view = renderer->LastSnapshot().camera;
        const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
        if (clip.w <= 0.0f) {
            return {-1.0f, -1.0f};
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 size = renderer->LastSnapshot().drawableSize;
        return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y};
    }
    // The centre of a UI object's rectangle in drawable pixels, or a point at a share of its size.
    glm::vec2 RectPoint(const engine::GameObject& object, glm::vec2 share = {0.5f, 0.5f}) const
    {
        const engine::UiRect rect = object.GetComponent<engine::RectTransform>()->CanvasRect();
        const float scale = float(surfaceSize.y) / engine::Canvas::REFERENCE_HEIGHT;
        return glm::vec2(rect.x + rect.width * share.x, rect.y + rect.height * share.y) * scale;
    }

    glm::ivec2 surfaceSize;
    bool isEs;
    std::unique_ptr<app::GlWindow> surface;
    std::unique_ptr<engine::Engine> engine;
    engine::Renderer* renderer = nullptr;
};

} // namespace rendertest

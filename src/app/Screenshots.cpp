/*
 * Saves the renderer's captured frame as a PNG and picks unused names for such pictures. Both
 * functions explain a failure in outError, so a caller can get a path first and write to it next.
 */
#include "app/Screenshots.h"

#include "engine/platform/DataFolder.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"

#include <ctime>
#include <filesystem>

namespace app {

bool WriteScreenshot(const engine::Renderer& renderer, const std::string& path, std::string& outError)
{
    engine::RgbImage image;
    if (!renderer.Capture(image)) {
        outError = "no frame was drawn";
        return false;
    }
    return engine::WriteFileBytes(path, engine::EncodePng(image), outError);
}

std::string NewPicturesPath(std::string& outError)
{
    const std::filesystem::path folder = engine::UserPicturesFolder();
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    if (problem) {
        outError = problem.message();
        return "";
    }
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path path = folder / (std::string("Gridlight-") + stamp + ".png");
    // A second picture within the same second gets "-2", the next "-3", so one already in the
    // folder is not overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = folder / (std::string("Gridlight-") + stamp + "-" + std::to_string(n) + ".png");
    }
    return path.string();
}

} // namespace app

/*
 * Runs a routine that takes one picture and then starts itself again under the same name. Each
 * round waits, captures at the end of a frame, and encodes and writes in the next one. Every early
 * return skips the restart and so ends the cycle.
 */
#include "game/services/AutoScreenshot.h"

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/FrameCapture.h"

#include <charconv>
#include <filesystem>
#include <memory>

void AutoScreenshot::Start()
{
    StartRoutine("takeScreenshot", &AutoScreenshot::takeScreenshot);
}

std::string AutoScreenshot::FileName(float frameSeconds)
{
    char digits[32] = {};
    // to_chars writes no terminating zero, so the text ends at result.ptr; 0.5 gives
    // "Screenshot0.5.png".
    const auto result = std::to_chars(digits, digits + sizeof(digits), frameSeconds);
    return "Screenshot" + std::string(digits, result.ptr) + ".png";
}

std::string AutoScreenshot::Folder() const
{
    if (!outputDirectory.empty()) {
        return outputDirectory;
    }
    // The default folder is ours to make; a folder set in the scene must already be there.
    const std::string folder = engine::UserPicturesFolder();
    std::error_code ignored;
    // A failure here is not lost: the write into the folder then fails and is logged.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

engine::Routine AutoScreenshot::takeScreenshot()
{
    if (timeFactor <= OFF_AT_OR_BELOW) {
        co_return;
    }
    co_await engine::WaitForSeconds(timeFactor);
    co_await engine::WaitForEndOfFrame();
    auto capture = std::make_unique<engine::RgbImage>();
    if (!engine::CaptureScreen(*capture)) {
        engine::Debug::LogError(
            "Cannot capture the screen: nothing is drawn; no further screenshots are taken");
        co_return;
    }
    co_await engine::NextFrame();
    const std::vector<std::uint8_t> png = engine::EncodePng(*capture);
    // The duration in the name is that of the frame after the captured one, since the routine has
    // moved on a frame.
    const std::string path = Folder() + "/" + FileName(static_cast<float>(engine::Time::DeltaTime()));
    engine::Debug::Log("Took Screenshot at " + path);
    std::string error;
    if (!engine::WriteFileBytes(path, png, error)) {
        engine::Debug::LogError("Cannot write the screenshot " + path + ": " + error +
                                "; no further screenshots are taken");
        co_return;
    }
    written += 1;
    // Frees the pixels before the next round begins.
    capture.reset();
    StartRoutine("takeScreenshot", &AutoScreenshot::takeScreenshot);
}

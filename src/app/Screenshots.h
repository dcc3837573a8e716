#pragma once

#include <string>

namespace engine {
class Renderer;
}

namespace app {

// Writes the frame the renderer drew last as a PNG file; false with outError when it cannot.
bool WriteScreenshot(const engine::Renderer& renderer, const std::string& path, std::string& outError);
// A fresh file name in the user's pictures folder (made when missing), by the time of day.
std::string NewPicturesPath(std::string& outError);

} // namespace app

/*
 * Copies the drawn framebuffer into a top-down RGB image and moves such images to and from PNG.
 * CaptureScreen finds the running engine's renderer and hands over to its Capture, which reads the
 * pixels back from GL. EncodePng then makes PNG bytes in memory and WriteFileBytes puts bytes on
 * disk, while ReadPng goes the other way.
 */
#include "engine/render/FrameCapture.h"

#include "engine/core/EngineCore.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

bool Renderer::Capture(RgbImage& outImage) const
{
    if (!isReady) {
        return false;
    }
    const glm::ivec2 size = surface.DrawableSize();
    if (size.x <= 0 || size.y <= 0) {
        return false;
    }
    // The cast comes first so that the whole product is computed as size_t rather than int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    // Rows arrive without padding, the layout the row arithmetic below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    outImage.width = size.x;
    outImage.height = size.y;
    outImage.pixels.resize(static_cast<std::size_t>(size.x) * size.y * 3);
    // GL's rows run from the bottom; pictures' from the top.
    for (int y = 0; y < size.y; ++y) {
        // With a height of 4, picture row 0 takes GL row 3 and picture row 3 takes GL row 0.
        const std::uint8_t* from = &rgba[static_cast<std::size_t>(size.y - 1 - y) * size.x * 4];
        std::uint8_t* to = &outImage.pixels[static_cast<std::size_t>(y) * size.x * 3];
        for (int x = 0; x < size.x; ++x) {
            to[x * 3 + 0] = from[x * 4 + 0];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return true;
}

bool CaptureScreen(RgbImage& outImage)
{
    // HasCurrent is asked before Current, so a call with no engine running ends in false.
    const Renderer* renderer =
        EngineCore::HasCurrent() ? EngineCore::Current().FindSystem<Renderer>() : nullptr;
    return renderer && renderer->Capture(outImage);
}

std::vector<std::uint8_t> EncodePng(const RgbImage& image)
{
    std::vector<std::uint8_t> bytes;
    if (image.width <= 0 || image.height <= 0) {
        return bytes;
    }
    // The writer hands over its output through the callback; appending keeps the bytes right
    // however many pieces it comes in.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* from = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), from, from + size);
        },
        &bytes, image.width, image.height, 3, image.pixels.data(), image.width * 3);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& outError)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        outError = std::strerror(errno);
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream's buffer, so a full disk may show only here; the state is tested
    // after it.
    file.close();
    if (!file) {
        outError = std::strerror(errno);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, RgbImage& outImage, int* outChannels)
{
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver three bytes a pixel, while channels still tells what the
    // file held: 4 for a file with alpha.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!data) {
        return false;
    }
    outImage.width = width;
    outImage.height = height;
    outImage.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 3);
    stbi_image_free(data);
    if (outChannels) {
        *outChannels = channels;
    }
    return true;
}

} // namespace engine

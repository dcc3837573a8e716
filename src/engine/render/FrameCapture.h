#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A frame as it was drawn: 8-bit RGB without alpha, rows from the top.
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 3

    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 3]; }
};

// Reads the frame the running engine's renderer has just drawn. False when nothing draws (headless).
bool CaptureScreen(RgbImage& outImage);

// PNG bytes of an image (colour type RGB); empty on failure.
std::vector<std::uint8_t> EncodePng(const RgbImage& image);
// Writes the bytes to a file; false with outError set when it cannot (a missing or read-only folder).
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& outError);
// Reads a PNG file into RGB; false when it cannot (for tests and tools).
bool ReadPng(const std::string& path, RgbImage& outImage, int* outChannels = nullptr);

} // namespace engine

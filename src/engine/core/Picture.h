#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture in memory, 8 bits a channel, rows from the top.
struct Picture
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    void Resize(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    }
    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
};

} // namespace engine

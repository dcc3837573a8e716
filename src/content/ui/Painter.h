#pragma once

#include "engine/core/Picture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace content {

// Draws smooth shapes into a picture: every shape is a signed distance in pixels (negative inside),
// blended over what is there with a one-pixel soft edge, so pictures come out antialiased at any
// size. Pixels are x right, y down, with (0, 0) the top left corner of the first pixel.
class Painter
{
public:
    // A clear picture; clear's colour shows in the soft edges of filtered, stretched pictures.
    Painter(int width, int height, glm::vec4 clear = {1.0f, 1.0f, 1.0f, 0.0f});

    int Width() const { return width; }
    int Height() const { return height; }
    glm::vec2 Size() const { return {float(width), float(height)}; }

    // Blends colour over the pixels of [min, max) by the coverage the distance function gives.
    template <class Distance> void Fill(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance);
    // Takes the shape out of what is drawn (its inside becomes clear).
    template <class Distance> void Erase(glm::vec2 min, glm::vec2 max, Distance distance);

    void RoundRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    void Disc(glm::vec2 centre, float radius, glm::vec4 color);
    void Ring(glm::vec2 centre, float radius, float width, glm::vec4 color);
    void Capsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 color);
    void Polygon(const std::vector<glm::vec2>& points, glm::vec4 color);
    // A stroke along the circle from angle from to angle to (radians, clockwise from the top).
    void Arc(glm::vec2 centre, float radius, float width, float from, float to, glm::vec4 color);
    // Sets one pixel, for pictures computed pixel by pixel.
    void Set(int x, int y, glm::vec4 color) { At(x, y) = color; }
    // Rows from top to bottom, blended from one colour to the other.
    void VerticalGradient(glm::vec4 top, glm::vec4 bottom);

    // The picture, with the colour of drawn pixels carried into the clear ones beside them so that
    // filtering never darkens or lightens an edge.
    std::shared_ptr<engine::Picture> ToPicture(const std::string& name) const;

    // Distances, for shapes the methods above do not cover.
    static float RoundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
    static float CapsuleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
    static float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points);

private:
    void Blend(int x, int y, glm::vec4 color, float coverage);
    std::vector<glm::vec4> Bled() const; // the pixels with colour carried into clear ones
    glm::vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width, height;
    std::vector<glm::vec4> pixels; // straight alpha, 0 to 1
};

template <class Distance> void Painter::Fill(glm::vec2 min, glm::vec2 max, glm::vec4 color, Distance distance)
{
    const int x0 = std::max(0, int(std::floor(min.x - 1))), x1 = std::min(width, int(std::ceil(max.x + 1)));
    const int y0 = std::max(0, int(std::floor(min.y - 1))), y1 = std::min(height, int(std::ceil(max.y + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float coverage = glm::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(x, y, color, coverage);
            }
        }
    }
}

template <class Distance> void Painter::Erase(glm::vec2 min, glm::vec2 max, Distance distance)
{
    const int x0 = std::max(0, int(std::floor(min.x - 1))), x1 = std::min(width, int(std::ceil(max.x + 1)));
    const int y0 = std::max(0, int(std::floor(min.y - 1))), y1 = std::min(height, int(std::ceil(max.y + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float coverage = glm::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            At(x, y).a *= 1.0f - coverage;
        }
    }
}

} // namespace content

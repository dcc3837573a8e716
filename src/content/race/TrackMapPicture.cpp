/*
 * Paints each track's road for the HUD map. Registration only stores a maker per track; when one
 * runs, it loads the track file, samples a centre line through its points and passes that to
 * MakeTrackMapPicture, which draws the road and the start line with a Painter.
 */
#include "content/race/TrackMapPicture.h"

#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackData.h"
#include "content/ui/Painter.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/race_ui/TrackMap.h"

#include <algorithm>

namespace content {

namespace {

constexpr float MIN_ROAD_PIXELS = 2.6f; // half-width of the drawn road however large the track

std::shared_ptr<engine::Picture> TrackMapOf(int trackNumber)
{
    std::string problem;
    const auto data = LoadTrackData(TrackFilePath(trackNumber), problem);
    const std::string name = TrackMap::PICTURE_PATH + std::to_string(trackNumber);
    if (!data) {
        engine::Debug::LogError("Map of track " + std::to_string(trackNumber) + ": " + problem);
        // A track that fails to load still gets a picture under its name, a tiny one with nothing
        // drawn on it.
        return Painter(4, 4).ToPicture(name);
    }
    return MakeTrackMapPicture(trackNumber, CentreLine::Through(data->points, LINE_SPACING).positions,
                               data->roadWidth);
}

} // namespace

std::shared_ptr<engine::Picture> MakeTrackMapPicture(int trackNumber, const std::vector<glm::vec3>& line,
                                                     float roadWidth)
{
    const float side = TrackMap::PICTURE_SIDE;
    const std::string name = TrackMap::PICTURE_PATH + std::to_string(trackNumber);
    Painter p(static_cast<int>(side), static_cast<int>(side));
    // The start line below reads line[1], so at least two samples are needed.
    if (line.size() < 2) {
        return p.ToPicture(name);
    }
    // The same frame as the map's own at its size, scaled to the picture.
    const TrackMapSettings settings;
    const float pictureScale = side / settings.side;
    const MapFrame frame = MapFrame::Fit(line, settings.side, settings.margin);
    auto toPixel = [&](const glm::vec3& q) { return frame.ToMap(q) * pictureScale; };
    // Metres become map units by frame.scale, then picture pixels by pictureScale. A 12 m road at
    // scales 0.1 and 2 would be 1.2 pixels to each side, so the minimum of 2.6 applies.
    const float half = std::max(roadWidth * 0.5f * frame.scale * pictureScale, MIN_ROAD_PIXELS);
    const struct
    {
        float halfWidth;
        glm::vec4 colour;
    } layers[] = {{half + 2.5f, {0.02f, 0.03f, 0.06f, 0.75f}}, {half, {0.92f, 0.94f, 0.98f, 0.92f}}};
    // Every few samples is plenty at this size.
    const std::size_t step = std::max<std::size_t>(1, line.size() / 400);
    // The wider dark layer is finished before the light one starts, so no dark segment covers the
    // road and a 2.5 pixel rim stays visible.
    for (const auto& layer : layers) {
        for (std::size_t i = 0; i < line.size(); i += step) {
            // Closes the loop whatever the step: with 1000 samples the step is 2, and the last
            // segment runs from 998 to 1000 % 1000 = 0.
            const std::size_t next = std::min(i + step, line.size()) % line.size();
            p.Capsule(toPixel(line[i]), toPixel(line[next]), layer.halfWidth, layer.colour);
        }
    }
    // The start/finish line across the road at the first sample.
    const glm::vec2 at = toPixel(line.front());
    // The small offset keeps normalize from dividing by zero when the first two samples fall on
    // the same pixel position.
    const glm::vec2 along = glm::normalize(toPixel(line[1]) - at + glm::vec2(1e-4f));
    const glm::vec2 across(-along.y, along.x);
    p.Capsule(at - across * (half + 2.0f), at + across * (half + 2.0f), 1.6f, {1.0f, 0.45f, 0.12f, 1.0f});
    return p.ToPicture(name);
}

void RegisterTrackMapPictures(engine::Engine& engine)
{
    for (int track = 0; track < TRACK_COUNT; ++track) {
        // The number is captured by value because the maker can run after this loop has ended.
        engine.resources.RegisterPicture(TrackMap::PICTURE_PATH + std::to_string(track),
                                         [track] { return TrackMapOf(track); });
    }
}

} // namespace content

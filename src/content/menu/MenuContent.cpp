#include "content/Scenes.h"
#include "content/menu/MenuPictures.h"
#include "content/tracks/CentreLine.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackData.h"

#include "engine/Engine.h"

namespace content {

namespace {

constexpr float OUTLINE_SPACING = 10.0f; // metres between the outline's points

// The track's own centre line seen from above, on its own ground colour; a sketch when its file cannot
// be read.
std::shared_ptr<engine::Picture> TrackPicture(int trackNumber)
{
    std::string problem;
    const auto data = LoadTrackData(TrackFilePath(trackNumber), problem);
    if (!data) {
        engine::Debug::LogError("Thumbnail of track " + std::to_string(trackNumber) + ": " + problem);
        return MakeTrackThumbnail(trackNumber, SketchTrackOutline(trackNumber), glm::vec3(0.3f, 0.5f, 0.3f));
    }
    std::vector<glm::vec2> outline;
    for (const glm::vec3& point : CentreLine::Through(data->points, OUTLINE_SPACING).positions) {
        outline.emplace_back(point.x, point.z);
    }
    return MakeTrackThumbnail(trackNumber, outline, data->groundColour);
}

} // namespace

void RegisterMenuContent(engine::Engine& engine)
{
    for (int track = 0; track < 8; ++track) {
        engine.resources.RegisterPicture("TrackThumbnails/" + std::to_string(track),
                                         [track] { return TrackPicture(track); });
    }
    for (int avatar = 0; avatar < 20; ++avatar) {
        engine.resources.RegisterPicture("Avatars/" + std::to_string(avatar),
                                         [avatar] { return MakeAvatarPicture(avatar); });
    }
}

} // namespace content

// Build-time tool: makes each track's collision bake (Bullet's trees and internal edges of its collision
// pieces) from the track files, so that a race's loading reads them instead of making them.
// Usage: gridlight_bake_tracks OUTPUT_FOLDER
#include "content/tracks/TrackBake.h"
#include "content/tracks/TrackBuilder.h"
#include "content/tracks/TrackData.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gridlight_bake_tracks OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int track = 0; track < content::TRACK_COUNT; ++track) {
        std::string problem;
        std::optional<content::TrackData> data =
            content::LoadTrackData(content::TrackFilePath(track), problem);
        if (!data) {
            std::cerr << "gridlight_bake_tracks: " << problem << '\n';
            return 1;
        }
        // Made afresh (no track number, so no earlier bake is read).
        const auto prepared = content::PrepareTrackData(std::move(*data));
        const std::string path = (folder / ("track" + std::to_string(track) + ".collision")).string();
        if (!content::WriteTrackBake(*prepared, path, problem)) {
            std::cerr << "gridlight_bake_tracks: " << problem << '\n';
            return 1;
        }
    }
    return 0;
}

#include "content/Scenes.h"
#include "content/menu/MenuPictures.h"

#include "engine/core/Engine.h"

namespace content {

void RegisterMenuContent(engine::Engine& engine)
{
    for (int track = 0; track < 8; ++track) {
        engine.resources.RegisterPicture("TrackThumbnails/" + std::to_string(track), [track] {
            return MakeTrackThumbnail(track, SketchTrackOutline(track));
        });
    }
    for (int avatar = 0; avatar < 20; ++avatar) {
        engine.resources.RegisterPicture("Avatars/" + std::to_string(avatar),
                                         [avatar] { return MakeAvatarPicture(avatar); });
    }
    for (const char* kind : {"lock", "selected", "soundOn", "soundOff"}) {
        engine.resources.RegisterPicture(std::string("UI/") + kind, [kind] { return MakeMarkPicture(kind); });
    }
}

} // namespace content

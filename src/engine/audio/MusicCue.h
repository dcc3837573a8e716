#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

struct MusicCueSettings
{
    std::string piece; // the music of the scene, by piece name

    bool operator==(const MusicCueSettings&) const = default;
};

// Starts its scene's music when it becomes active; the music plays on through later scenes until
// another cue names a different piece. While game time stands still (a pause panel) the music steps
// back and plays on quietly.
class MusicCue : public ComponentWith<MusicCue, MusicCueSettings>
{
public:
    MusicCue() = default;
    explicit MusicCue(std::string pieceName) { piece = std::move(pieceName); }
    MusicCue(const MusicCue& other) : ComponentWith(other) {}

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
};

} // namespace engine

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <memory>

namespace content {

// The game's music: a menu theme ("menu") and race pieces ("race1" ...), each eight bars made from
// our own patterns (drums, bass, a pad and an arpeggio) that loop without a seam.
constexpr int MUSIC_PIECE_COUNT = 4;
const char* MusicPieceName(int index);
const char* RaceMusicFor(int trackNumber);

struct MusicHalves
{
    std::shared_ptr<engine::AudioClip> left;
    std::shared_ptr<engine::AudioClip> right;
};
MusicHalves MakeMusic(int index);

// Registers every piece's halves, made only when the piece first plays.
void RegisterMusic(engine::AudioSystem& audio);

} // namespace content

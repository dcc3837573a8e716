#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono samples from -1 to 1.
struct AudioClip
{
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;
    bool ducksMusic = false; // while it plays, the music steps back (start beeps, stings)

    double Length() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

} // namespace engine

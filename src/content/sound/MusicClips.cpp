#include "content/sound/MusicClips.h"
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace content {

using synth::Noise;
using synth::Sine;

namespace {

// Music is made at half the effects' rate: it carries nothing above 12 kHz that the mix would miss,
// and it takes half the memory.
constexpr int RATE = 24000;
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS = 8;
constexpr int STEPS = STEPS_PER_BAR * BARS;
constexpr int CHORDS = 4; // one every two bars

// A piece: its tempo and key, four chords, and one bar of pattern per part, each step a character.
// Drums: 'x' a hit, 'o' an open hat, '.' rest. Bass and arpeggio: '0' '1' '2' the chord's tones from
// the bottom, '3' the root an octave up, '.' rest.
struct Piece
{
    const char* name;
    int stepSamples; // one sixteenth note, a whole number of samples so the loop length is exact
    int root;        // MIDI note of the bass's key
    std::array<std::array<int, 3>, CHORDS> chords; // semitones over the root
    const char* kick;
    const char* snare;
    const char* hat;
    const char* bass;
    const char* arp;
    const char* arpLastBars; // the arpeggio of the last two bars, for a turn before the loop closes
    float padLevel;
    float arpLevel;
    float drumLevel;
    float loudness; // RMS the piece is brought to: the race's pieces sit under the engines
};

// 3000 samples a step is 120 beats a minute; 3600 is 100, 2880 is 125, 2400 is 150.
const Piece PIECES[MUSIC_PIECE_COUNT] = {
    {"menu",
     3600,
     45,
     {{{0, 7, 16}, {-4, 3, 12}, {-9, 3, 7}, {-2, 5, 14}}},
     "x.......x.......",
     "....x.......x...",
     "..x...x...x...xo",
     "0..0..2.0..0..2.",
     "0.21.230.21.2.3.",
     "0.1.2.3.3.2.1.0.",
     0.55f,
     0.5f,
     0.45f,
     0.14f},
    {"race1",
     3000,
     40,
     {{{0, 7, 15}, {-4, 3, 12}, {-7, 0, 8}, {-2, 5, 10}}},
     "x.....x...x.....",
     "....x.......x...",
     "x.x.x.x.x.x.x.xo",
     "00.0.00.0.0.00.2",
     "0.1.2.3.0.1.2.3.",
     "3.2.1.0.3.2.1.02",
     0.4f,
     0.42f,
     0.8f,
     0.085f},
    {"race2",
     2880,
     43,
     {{{0, 7, 14}, {5, 9, 12}, {-3, 4, 9}, {-5, 2, 7}}},
     "x...x...x...x...",
     "....x.......x..x",
     ".xx..xx..xx..xxo",
     "0.00.00.0.00.000",
     "01230123.1.3.2.1",
     "3210321032103.3.",
     0.4f,
     0.38f,
     0.8f,
     0.085f},
    {"race3",
     2400,
     38,
     {{{0, 7, 15}, {3, 10, 15}, {-2, 5, 10}, {-4, 3, 8}}},
     "x..x..x...x..x..",
     "....x.......x...",
     "xxxxxxxxxxxxxxxo",
     "0.0.0.0.2.0.0.3.",
     "0...2...3...1...",
     "0.2.3.2.0.2.3.3.",
     0.35f,
     0.4f,
     0.85f,
     0.085f},
};

float NoteHz(int midi)
{
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

// A band-limited sawtooth: the jump at each wrap smoothed over a sample, so high notes do not alias.
class Saw
{
public:
    explicit Saw(float hz, float phase = 0.0f) : step(hz / RATE), phase(phase) {}
    float Next()
    {
        float value = 2.0f * phase - 1.0f;
        if (phase < step) {
            const float t = phase / step;
            value -= t + t - t * t - 1.0f;
        } else if (phase > 1.0f - step) {
            const float t = (phase - 1.0f) / step;
            value -= t * t + t + t + 1.0f;
        }
        phase += step;
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        return value;
    }

private:
    float step;
    float phase;
};

float Lowpass(float& state, float input, float coefficient)
{
    state += coefficient * (input - state);
    return state;
}

float Coefficient(float cutoffHz)
{
    return 1.0f - std::exp(-2.0f * synth::PI * std::min(cutoffHz, 0.45f * RATE) / RATE);
}

// The two halves of a piece being made. Notes are added round the loop: what rings past the end
// comes in again at the start, so the loop closes without a seam.
struct Stereo
{
    std::vector<float> left;
    std::vector<float> right;
    void Add(std::size_t at, float value, float leftGain, float rightGain)
    {
        const std::size_t n = at % left.size();
        left[n] += value * leftGain;
        right[n] += value * rightGain;
    }
};

void AddKick(Stereo& out, std::size_t at, float level)
{
    double turns = 0.0;
    for (int n = 0; n < RATE * 3 / 10; ++n) {
        const float t = static_cast<float>(n) / RATE;
        turns += (45.0 + 80.0 * std::exp(-t / 0.03f)) / RATE;
        const float value = Sine(turns) * std::exp(-t / 0.16f) * std::min(1.0f, t / 0.002f);
        out.Add(at + n, level * value, 1.0f, 1.0f);
    }
}

void AddSnare(Stereo& out, std::size_t at, float level, Noise& noise)
{
    float low = 0.0f;
    float high = 0.0f;
    for (int n = 0; n < RATE / 4; ++n) {
        const float t = static_cast<float>(n) / RATE;
        const float white = noise.Next();
        // Band of noise between about 1 and 6 kHz, and the drum's body underneath.
        const float band = Lowpass(low, white, 0.8f) - Lowpass(high, white, 0.23f);
        const float value =
            0.9f * band * std::exp(-t / 0.07f) + 0.5f * Sine(190.0 * t) * std::exp(-t / 0.04f);
        out.Add(at + n, level * value, 0.95f, 1.0f);
    }
}

void AddHat(Stereo& out, std::size_t at, float level, bool isOpen, float pan, Noise& noise)
{
    float low = 0.0f;
    const float decay = isOpen ? 0.11f : 0.022f;
    const int length = static_cast<int>(decay * 6.0f * RATE);
    for (int n = 0; n < length; ++n) {
        const float t = static_cast<float>(n) / RATE;
        const float white = noise.Next();
        const float value = (white - Lowpass(low, white, 0.75f)) * std::exp(-t / decay);
        out.Add(at + n, level * value, 1.0f - pan, 1.0f + pan);
    }
}

void AddBass(Stereo& out, std::size_t at, int length, float hz, float level)
{
    Saw saw(hz);
    float state = 0.0f;
    for (int n = 0; n < length; ++n) {
        const float t = static_cast<float>(n) / RATE;
        const float release = std::min(1.0f, static_cast<float>(length - n) / (0.01f * RATE));
        const float envelope = std::min(1.0f, t / 0.003f) * (0.6f + 0.4f * std::exp(-t / 0.08f)) * release;
        const float cutoff = 250.0f + 1400.0f * std::exp(-t / 0.06f);
        const float value = Lowpass(state, saw.Next(), Coefficient(cutoff)) + 0.6f * Sine(hz * t);
        out.Add(at + n, level * envelope * value, 1.0f, 1.0f);
    }
}

// A plucked bell-like note, thrown to one side or the other.
void AddPluck(Stereo& out, std::size_t at, float hz, float level, float pan)
{
    const int length = RATE * 6 / 10;
    for (int n = 0; n < length; ++n) {
        const float t = static_cast<float>(n) / RATE;
        const double turns = static_cast<double>(hz) * t;
        const float index = 0.25f * std::exp(-t / 0.06f);
        const float value =
            Sine(turns + index * Sine(2.0 * turns)) * std::exp(-t / 0.16f) * std::min(1.0f, t / 0.002f);
        out.Add(at + n, level * value, 1.0f - pan, 1.0f + pan);
    }
}

// A chord held for two bars: each tone two saws tuned apart, one to each side, so it is wide.
void AddPad(Stereo& out, std::size_t at, int length, const std::array<float, 3>& hz, float level)
{
    const int release = RATE * 4 / 10;
    for (int side = 0; side < 2; ++side) {
        const float detune = side == 0 ? 0.996f : 1.004f;
        for (int k = 0; k < 3; ++k) {
            Saw saw(hz[k] * detune, 0.31f * static_cast<float>(k + side));
            float state = 0.0f;
            const float coefficient = Coefficient(1400.0f);
            for (int n = 0; n < length + release; ++n) {
                const float t = static_cast<float>(n) / RATE;
                const float attack = std::min(1.0f, t / 0.25f);
                const float fade =
                    n < length ? 1.0f : std::exp(-static_cast<float>(n - length) / (0.1f * RATE));
                const float value = level * attack * fade * Lowpass(state, saw.Next(), coefficient);
                out.Add(at + n, value, side == 0 ? 1.0f : 0.1f, side == 0 ? 0.1f : 1.0f);
            }
        }
    }
}

int ToneOf(char step)
{
    return step >= '0' && step <= '3' ? step - '0' : -1;
}

float ChordToneHz(const Piece& piece, int chord, int tone, int octave)
{
    const std::array<int, 3>& notes = piece.chords[chord];
    const int semitones = tone == 3 ? notes[0] + 12 : notes[tone];
    return NoteHz(piece.root + semitones + 12 * octave);
}

float Rms(const Stereo& music)
{
    double sum = 0.0;
    for (std::size_t n = 0; n < music.left.size(); ++n) {
        sum += music.left[n] * music.left[n] + music.right[n] * music.right[n];
    }
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(music.left.size()))));
}

void Bring(Stereo& music, float loudness)
{
    float peak = 0.0f;
    for (std::size_t n = 0; n < music.left.size(); ++n) {
        peak = std::max({peak, std::fabs(music.left[n]), std::fabs(music.right[n])});
    }
    const float rms = Rms(music);
    if (rms <= 0.0f) {
        return;
    }
    const float gain = std::min(loudness / rms, 0.9f / peak);
    for (std::size_t n = 0; n < music.left.size(); ++n) {
        music.left[n] *= gain;
        music.right[n] *= gain;
    }
}

Stereo Render(const Piece& piece)
{
    const int step = piece.stepSamples;
    Stereo out;
    out.left.assign(static_cast<std::size_t>(STEPS * step), 0.0f);
    out.right.assign(out.left.size(), 0.0f);
    Noise noise(0x3051Cu);
    for (int chord = 0; chord < CHORDS; ++chord) {
        const int first = chord * 2 * STEPS_PER_BAR * step;
        AddPad(out, first, 2 * STEPS_PER_BAR * step,
               {ChordToneHz(piece, chord, 0, 1), ChordToneHz(piece, chord, 1, 1),
                ChordToneHz(piece, chord, 2, 1)},
               0.12f * piece.padLevel);
    }
    for (int s = 0; s < STEPS; ++s) {
        const int inBar = s % STEPS_PER_BAR;
        const int bar = s / STEPS_PER_BAR;
        const int chord = bar / 2;
        const std::size_t at = static_cast<std::size_t>(s) * step;
        if (piece.kick[inBar] == 'x') {
            AddKick(out, at, 0.75f * piece.drumLevel);
        }
        if (piece.snare[inBar] == 'x') {
            AddSnare(out, at, 0.5f * piece.drumLevel, noise);
        }
        if (piece.hat[inBar] == 'x' || piece.hat[inBar] == 'o') {
            const float accent = inBar % 4 == 0 ? 1.0f : 0.7f;
            // The hats step from side to side, as a player's two hands would.
            AddHat(out, at, 0.32f * accent * piece.drumLevel, piece.hat[inBar] == 'o',
                   s % 2 == 0 ? -0.45f : 0.45f, noise);
        }
        if (const int tone = ToneOf(piece.bass[inBar]); tone >= 0) {
            int length = 1;
            while (inBar + length < STEPS_PER_BAR && piece.bass[inBar + length] == '.' && length < 3) {
                ++length;
            }
            AddBass(out, at, length * step - step / 8, ChordToneHz(piece, chord, tone, 0), 0.28f);
        }
        const char* arp = bar >= BARS - 2 ? piece.arpLastBars : piece.arp;
        if (const int tone = ToneOf(arp[inBar]); tone >= 0) {
            AddPluck(out, at, ChordToneHz(piece, chord, tone, 2), 0.3f * piece.arpLevel,
                     s % 2 == 0 ? -0.7f : 0.7f);
        }
    }
    Bring(out, piece.loudness);
    return out;
}

std::shared_ptr<engine::AudioClip> AsClip(const std::string& name, std::vector<float>&& samples)
{
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = RATE;
    clip->samples = std::move(samples);
    return clip;
}

} // namespace

const char* MusicPieceName(int index)
{
    return PIECES[std::clamp(index, 0, MUSIC_PIECE_COUNT - 1)].name;
}

const char* RaceMusicFor(int trackNumber)
{
    return PIECES[1 + (trackNumber < 0 ? 0 : trackNumber % (MUSIC_PIECE_COUNT - 1))].name;
}

MusicHalves MakeMusic(int index)
{
    const Piece& piece = PIECES[std::clamp(index, 0, MUSIC_PIECE_COUNT - 1)];
    Stereo music = Render(piece);
    return {AsClip(std::string(piece.name) + "_l", std::move(music.left)),
            AsClip(std::string(piece.name) + "_r", std::move(music.right))};
}

void RegisterMusic(engine::AudioSystem& audio)
{
    for (int index = 0; index < MUSIC_PIECE_COUNT; ++index) {
        // Both halves come from one rendering; whichever is asked for first makes the pair.
        auto pair = std::make_shared<MusicHalves>();
        const std::string name = PIECES[index].name;
        audio.RegisterClipOnDemand(name + "_l", [pair, index] {
            if (!pair->left) {
                *pair = MakeMusic(index);
            }
            return std::move(pair->left);
        });
        audio.RegisterClipOnDemand(name + "_r", [pair, index] {
            if (!pair->right) {
                *pair = MakeMusic(index);
            }
            return std::move(pair->right);
        });
    }
}

} // namespace content

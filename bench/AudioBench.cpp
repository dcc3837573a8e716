// What the sound costs: one game frame of a full race's sound (eleven engines, eleven squealing tyres,
// effects layered on top), the main thread placing the loops and the mixer filling 1/60 s. The
// "core_pct" counter is the share of one core that mixing in real time takes.

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int RATE = 48000;
// 48000 / 60 divides evenly to 800 frames, so rounding loses no sound; at two floats a frame the
// output buffer holds 1600.
constexpr int FRAMES_PER_GAME_FRAME = RATE / 60;

void BM_RaceSoundFrame(benchmark::State& state)
{
    const int cars = static_cast<int>(state.range(0));
    engine::Engine engine;
    content::RegisterSoundContent(engine);
    engine::Mixer mixer(RATE);
    engine.audio.SetBackend(std::make_unique<engine::MixerBackend>(mixer));
    engine::GameObject& ears = engine::GameObject::Create("Ears");
    ears.AddComponent<engine::SoundListener>();

    const char* engines[] = {"engine4", "engine6", "engine8"};
    const char* effects[] = {"nos", "impact", "click", "light", "go"};
    std::vector<float> out(2 * FRAMES_PER_GAME_FRAME);
    int frame = 0;
    // Read once before and once after the loop, so the time covers placing the loops as well as
    // mixing.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const float t = static_cast<float>(frame) / 60.0f;
        for (int car = 0; car < cars; ++car) {
            const float angle = 0.3f * t + static_cast<float>(car);
            engine::LoopSound note;
            note.clip = engine.audio.FindClip(engines[car % 3]);
            note.pitch = 1.0f + 0.8f * std::sin(t + static_cast<float>(car));
            note.volume = 0.5f;
            note.brightness = 0.7f;
            note.isSpatial = true;
            note.position = {std::sin(angle) * 5.0f * static_cast<float>(car + 1), 0.0f,
                             std::cos(angle) * 5.0f * static_cast<float>(car + 1)};
            // The keys repeat from frame to frame, so a car keeps addressing its own two loops.
            // Engine and skid keys stay apart for up to 1000 cars: car index 1000 would get 2000,
            // the skid key of car 0.
            engine.audio.SetLoop(static_cast<std::uint64_t>(1000 + car), note);
            // The copy keeps the engine note's position and brightness; only clip, pitch and
            // volume are replaced.
            engine::LoopSound skid = note;
            skid.clip = engine.audio.FindClip("skid");
            skid.pitch = 1.0f;
            skid.volume = 0.3f;
            engine.audio.SetLoop(static_cast<std::uint64_t>(2000 + car), skid);
        }
        // An effect starts every 20 frames, three per second of game time: frame 0 plays "nos",
        // frame 20 "impact", and frame 100 is back at "nos".
        if (frame % 20 == 0) {
            engine.audio.Play(1, engine.audio.FindClip(effects[(frame / 20) % 5]), 1.0f);
        }
        engine.audio.Commit(1.0 / 60.0);
        mixer.Render(out.data(), FRAMES_PER_GAME_FRAME);
        benchmark::DoNotOptimize(out.data());
        ++frame;
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Seconds of sound rendered: 600 frames give 600 * 800 / 48000 = 10 s, so 0.1 s spent on them
    // would be 1 %.
    const double sound = static_cast<double>(frame) * FRAMES_PER_GAME_FRAME / RATE;
    state.counters["core_pct"] = 100.0 * spent / sound;
    state.counters["voices"] = mixer.ActiveVoices();
}
BENCHMARK(BM_RaceSoundFrame)->Arg(11)->Arg(32);

} // namespace

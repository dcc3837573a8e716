// The sound bench. Records the sound of a whole race, the bot driving the player's car, into a WAV
// file, mixed in step with the frames, as fast as the machine allows, by the same mixer the sound card
// uses. Then prints the figures of the recording: integrated loudness (K-weighted, gated), true peak
// (four times oversampled), clipped samples, the share of energy above 1 kHz, the median spectral
// centroid, the L/R correlation over the second around each moment an opponent passes the player, and
// the mixer's share of a core.
//
// Usage: gridlight_race_audio LEVEL OUT.wav [SECONDS_AFTER_FINISH] [MAX_SECONDS]
//        gridlight_race_audio --measure FILE   (a WAV of ours, or the raw float stereo of SDL's disk
//                                               driver at 48 kHz: the same figures, without the passes)
// With GRIDLIGHT_SOUND_TRACE=PATH it also writes the player's engine ten times a second as CSV.

#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundMeasures.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/race/RaceManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RATE = engine::AudioRecorder::SAMPLE_RATE;

RaceManager* Manager()
{
    engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
    return managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
}

void TracePlayer(std::ofstream& trace, double time)
{
    RaceManager* manager = Manager();
    engine::GameObject* car = manager ? manager->playerCarObject.Get() : nullptr;
    const auto* sound = car ? car->GetComponent<engine::VehicleSound>() : nullptr;
    const auto* controller = car ? car->GetComponent<engine::VehicleController>() : nullptr;
    if (sound && controller) {
        const engine::EngineNote& note = sound->Note();
        trace << time << ',' << controller->SpeedKmh() << ',' << controller->input.throttle << ','
              << note.Gear() << ',' << note.Rpm() << ',' << note.FiringHz() << ',' << note.Load() << ','
              << sound->SkidAmount() << '\n';
    }
}

// Notes the moments an opponent goes by the player: it crosses from ahead to behind the player's car,
// or the other way, within a few metres to the side.
class PassWatch
{
public:
    void Look(double time)
    {
        RaceManager* manager = Manager();
        engine::GameObject* player = manager ? manager->playerCarObject.Get() : nullptr;
        if (!player) {
            return;
        }
        const engine::Transform& p = player->transform();
        for (const Car* car : manager->raceCars) {
            engine::GameObject* other = car ? car->thisCarObject.Get() : nullptr;
            if (!other || other == player) {
                continue;
            }
            const glm::vec3 offset = other->transform().Position() - p.Position();
            const float ahead = glm::dot(offset, p.Forward());
            const float side = std::fabs(glm::dot(offset, p.Right()));
            auto [last, isNew] = lastAhead.try_emplace(other, ahead);
            if (!isNew && side < 8.0f && ((last->second > 0.0f) != (ahead > 0.0f)) && time - lastPass > 1.0) {
                passes.push_back(time);
                lastPass = time;
            }
            last->second = ahead;
        }
    }
    std::vector<double> passes;

private:
    std::map<const engine::GameObject*, float> lastAhead;
    double lastPass = -10.0;
};

std::uint32_t Read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Our 16-bit WAV, or raw floats.
bool ReadStereo(const std::string& path, std::vector<float>& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) {
        const std::size_t count = std::min<std::size_t>(Read32(bytes, 40), bytes.size() - 44) / 2;
        out.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t value = 0;
            std::memcpy(&value, bytes.data() + 44 + 2 * i, 2);
            out[i] = static_cast<float>(value) / 32767.0f;
        }
        return true;
    }
    out.resize(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return true;
}

void PrintFigures(const std::vector<float>& stereo, const std::vector<double>& passes)
{
    using engine::SoundMeasures;
    std::printf("integrated loudness %.1f LUFS; true peak %.2f dBTP; sample peak %.3f; clipped samples %zu\n",
                SoundMeasures::IntegratedLoudness(stereo, RATE), SoundMeasures::TruePeakDb(stereo),
                SoundMeasures::SamplePeak(stereo), SoundMeasures::ClippedSamples(stereo));
    std::printf(
        "energy above 1 kHz %.1f %%; median spectral centroid %.0f Hz; L/R correlation overall %.3f\n",
        100.0 * SoundMeasures::EnergyShareAbove(stereo, RATE, 1000.0),
        SoundMeasures::MedianCentroidHz(stereo, RATE),
        SoundMeasures::Correlation(stereo, 0, stereo.size() / 2));
    if (passes.empty()) {
        return;
    }
    double sum = 0.0;
    double highest = -1.0;
    for (double t : passes) {
        const auto middle = static_cast<std::size_t>(t * RATE);
        const std::size_t first = middle > RATE / 2 ? middle - RATE / 2 : 0;
        const double correlation = SoundMeasures::Correlation(stereo, first, middle + RATE / 2);
        sum += correlation;
        highest = std::max(highest, correlation);
    }
    std::printf("opponent passes %zu; L/R correlation over the second of a pass: mean %.3f, highest %.3f\n",
                passes.size(), sum / static_cast<double>(passes.size()), highest);
}

int Measure(const std::string& path)
{
    std::vector<float> stereo;
    if (!ReadStereo(path, stereo)) {
        return 1;
    }
    std::printf("%s: %.1f s of sound\n", path.c_str(), static_cast<double>(stereo.size() / 2) / RATE);
    PrintFigures(stereo, {});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--measure") {
        return Measure(argv[2]);
    }
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s LEVEL OUT.wav [SECONDS_AFTER_FINISH] [MAX_SECONDS]\n"
                     "       %s --measure FILE\n",
                     argv[0], argv[0]);
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const std::string path = argv[2];
    const double tail = argc > 3 ? std::atof(argv[3]) : 3.0;
    const double limit = argc > 4 ? std::atof(argv[4]) : 600.0;
    constexpr double FRAME = 1.0 / 60.0;

    PassWatch passWatch;
    double soundSeconds = 0.0;
    double mixingSeconds = 0.0;
    double finishedAt = -1.0;
    {
        engine::Engine engine;
        engine.random.Seed(1);
        engine.scenes.isBackgroundLoadAwaited = true;
        content::RegisterGame(engine);
        auto& recorder = engine.AddSystem(std::make_unique<engine::AudioRecorder>(engine.audio, path));
        if (!recorder.IsWriting()) {
            return 1;
        }
        app::RaceSceneHook race(engine, true);
        if (app::StartRace(engine, level) != app::RaceStart::STARTED) {
            return 2;
        }
        race.AfterFrame(engine);
        std::ofstream trace;
        if (const char* tracePath = std::getenv("GRIDLIGHT_SOUND_TRACE")) {
            trace.open(tracePath);
            trace << "time,speedKmh,throttle,gear,rpm,firingHz,load,skid\n";
        }
        while (engine.time.UnscaledTime() < limit) {
            engine.Frame(FRAME);
            race.AfterFrame(engine);
            passWatch.Look(static_cast<double>(recorder.FramesWritten()) / RATE);
            if (trace.is_open() && engine.time.frameCount % 6 == 0) {
                TracePlayer(trace, engine.time.UnscaledTime());
            }
            if (finishedAt < 0.0 && race.IsRaceFinished()) {
                finishedAt = engine.time.UnscaledTime();
            }
            if (race.HasRaceFailed() ||
                (finishedAt >= 0.0 && engine.time.UnscaledTime() >= finishedAt + tail)) {
                break;
            }
        }
        soundSeconds = static_cast<double>(recorder.FramesWritten()) / RATE;
        mixingSeconds = recorder.MixingSeconds();
    } // the recording is complete once the engine and its recorder are gone
    std::printf("%s: %.1f s of sound; race %s; mixing took %.2f ms of CPU per second of sound "
                "(%.3f %% of a core)\n",
                path.c_str(), soundSeconds, finishedAt >= 0.0 ? "finished" : "not finished",
                1000.0 * mixingSeconds / soundSeconds, 100.0 * mixingSeconds / soundSeconds);
    std::vector<float> stereo;
    if (!ReadStereo(path, stereo)) {
        return 1;
    }
    PrintFigures(stereo, passWatch.passes);
    return 0;
}

// Records the sound of a whole race, the bot driving the player's car, into a WAV file. The sound is
// mixed in step with the frames, as fast as the machine allows, by the same mixer the sound card
// uses. Prints the mixer's CPU time per second of sound and the loudest sample.
//
// Usage: gridlight_race_audio LEVEL OUT.wav [SECONDS_AFTER_FINISH] [MAX_SECONDS]
// With GRIDLIGHT_SOUND_TRACE=PATH it also writes the player's engine ten times a second as CSV.

#include "app/RaceRun.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/race/RaceManager.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

void TracePlayer(std::ofstream& trace, double time)
{
    engine::GameObject* managerObject = engine::GameObject::Find("RaceManager");
    RaceManager* manager = managerObject ? managerObject->GetComponent<RaceManager>() : nullptr;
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LEVEL OUT.wav [SECONDS_AFTER_FINISH] [MAX_SECONDS]\n", argv[0]);
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const std::string path = argv[2];
    const double tail = argc > 3 ? std::atof(argv[3]) : 3.0;
    const double limit = argc > 4 ? std::atof(argv[4]) : 600.0;
    constexpr double FRAME = 1.0 / 60.0;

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
    double finishedAt = -1.0;
    while (engine.time.UnscaledTime() < limit) {
        engine.Frame(FRAME);
        race.AfterFrame(engine);
        if (trace.is_open() && engine.time.frameCount % 6 == 0) {
            TracePlayer(trace, engine.time.UnscaledTime());
        }
        if (finishedAt < 0.0 && race.IsRaceFinished()) {
            finishedAt = engine.time.UnscaledTime();
        }
        if (race.HasRaceFailed() || (finishedAt >= 0.0 && engine.time.UnscaledTime() >= finishedAt + tail)) {
            break;
        }
    }
    const double soundSeconds =
        static_cast<double>(recorder.FramesWritten()) / engine::AudioRecorder::SAMPLE_RATE;
    std::printf("%s: %.1f s of sound; mixing took %.2f ms of CPU per second of sound (%.3f %% of a core); "
                "loudest sample %.3f; race %s\n",
                path.c_str(), soundSeconds, 1000.0 * recorder.MixingSeconds() / soundSeconds,
                100.0 * recorder.MixingSeconds() / soundSeconds, recorder.Peak(),
                finishedAt >= 0.0 ? "finished" : "not finished");
    return 0;
}

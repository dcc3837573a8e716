#pragma once

#include "engine/TempFolder.h"
#include "engine/audio/SignalMeasures.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace audiotest {

// A real SDL audio device on SDL's "disk" driver, whose mixed output the test reads back. The test
// owns the device and runs the frames through it, so it can close the device (and so the file) when
// it wants to listen. Each frame waits until the device has taken that frame's worth of sound: the
// output lines up with the frames however fast or slow the machine is, and a stall only stretches
// the frame before it.
class DiskAudio
{
public:
    static constexpr int RATE = engine::AudioDevice::SAMPLE_RATE;

    explicit DiskAudio(engine::Engine& engine) : engine(engine)
    {
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        engine::AudioDeviceSettings settings;
        settings.driver = "disk";
        device = std::make_unique<engine::AudioDevice>(engine.audio, settings);
    }

    bool IsOpen() const { return device && device->IsOpen(); }

    // One frame of the game, the device's hand-over at its end, then the wait for the device.
    void Frame(double dt = 1.0 / 60.0)
    {
        engine.Frame(dt);
        device->LateFrame();
        playedAfterFrame = device->FramesPlayed();
        // The device plays on while the test stalls (the set-up before the first frame, a busy
        // machine). Catching that time up would rush the next frames through in a burst, each heard
        // for no time at all; the frames go on in step from here instead.
        owed = std::max(owed, static_cast<double>(playedAfterFrame) - dt * RATE);
        owed += dt * RATE;
        const auto due = static_cast<std::uint64_t>(owed);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device->FramesPlayed() < due && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_GE(device->FramesPlayed(), due) << "the device stopped taking sound";
    }
    void Seconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            Frame();
        }
    }
    // Frames of sound the device has taken so far: where the next frame's sound begins.
    std::uint64_t Played() const { return device->FramesPlayed(); }
    // Frames the device had taken when the last frame had handed everything over: the latest point
    // from which a sound of that frame can be owed. A busy machine may stall the game between
    // Played() and the hand-over; latency counts from here.
    std::uint64_t PlayedAfterLastFrame() const { return playedAfterFrame; }

    // Closes the device and returns everything it played, as interleaved stereo frames.
    Stereo Finish()
    {
        device.reset();
        const std::string bytes = enginetest::TempFolder::Read(file);
        Stereo mix(bytes.size() / sizeof(float));
        std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
        mix.resize(mix.size() & ~std::size_t(1));
        return mix;
    }

private:
    engine::Engine& engine;
    enginetest::TempFolder folder;
    std::string file = folder / "mix.raw";
    std::unique_ptr<engine::AudioDevice> device;
    double owed = 0.0;
    std::uint64_t playedAfterFrame = 0;
};

} // namespace audiotest

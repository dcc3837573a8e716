#pragma once

#include "engine/core/FrameTimings.h"
#include "engine/scene/SceneRuntime.h"

#include <memory>

namespace engine {

class AudioSystem;
class Input;
class UiSystem;

// One running game: the engine's floors put together (clock, log, store and systems; scenes,
// components and routines; input, sound and UI) and the frame that runs them in order. There is one
// current engine at a time; the game's static entry points reach it. A file that uses a part includes
// that part's own header: this one names the input, sound and UI parts without pulling them in.
class Engine : public SceneRuntime
{
public:
    // Without a store the engine keeps its settings in memory.
    Engine();
    explicit Engine(std::unique_ptr<SettingsStore> settings);
    ~Engine();

    static Engine& Current() { return static_cast<Engine&>(EngineCore::Current()); }
    static bool HasCurrent() { return EngineCore::HasCurrent(); }

    // One frame of dt seconds, in the fixed order: input, fixed steps, pointer events, Start, Update,
    // routines, LateUpdate, the systems' late work (host callbacks), draw, end-of-frame routines,
    // destructions, a requested scene load.
    void Frame(double dt);

    // Where the wall-clock time of the last whole frame went (during a frame: of the one before).
    const FrameTimings& LastFrameTimings() const { return timings; }

private:
    // Owners of the parts above the scene floor; the references below name them for the game.
    std::unique_ptr<Input> ownInput;
    std::unique_ptr<AudioSystem> ownAudio;
    std::unique_ptr<UiSystem> ownUi;

public:
    Input& input;
    AudioSystem& audio;
    UiSystem& ui;

private:
    void FollowFront();
    void RunFixedSteps();

    FrameTimings timings;
};

// The game's way to end the program.
struct Application
{
    static void Quit() { Engine::Current().RequestQuit(); }
};

} // namespace engine

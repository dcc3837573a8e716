#pragma once

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

constexpr double FRAME = 1.0 / 60.0;

// The callbacks the recorders saw, as "Object.Callback", in the order they came.
using Journal = std::vector<std::string>;

// Records every lifecycle callback it receives into a journal shared with the test.
class Recorder : public engine::ComponentOf<Recorder>
{
public:
    explicit Recorder(Journal* journal = nullptr) : journal(journal) {}

    Journal* journal;
    bool recordsPhysics = false; // FixedUpdate is noisy; off unless a test asks for it

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override
    {
        if (recordsPhysics) {
            Note("FixedUpdate");
        }
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what)
    {
        if (journal) {
            journal->push_back(gameObject().name + "." + what);
        }
    }
};

// A fresh engine with an in-memory store; objects go into its untitled running scene.
class EngineTest : public ::testing::Test
{
protected:
    Journal journal; // outlives the engine, whose shutdown still sends OnDisable and OnDestroy
    engine::Engine engine;

    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    Recorder& Record(engine::GameObject& object) { return object.AddComponent<Recorder>(&journal); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(FRAME);
        }
    }
    // Runs one frame and returns what the recorders saw during it.
    Journal RecordFrame()
    {
        journal.clear();
        engine.Frame(FRAME);
        return Take();
    }
    Journal Take()
    {
        Journal seen = std::move(journal);
        journal.clear();
        return seen;
    }
    bool LoggedError(const std::string& text) const { return engine.log.ErrorCount(text) > 0; }
};

} // namespace enginetest

#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// An engine on an in-memory store that the test can fill before the holders are made.
class HolderFixture : public ::testing::Test
{
protected:
    HolderFixture()
        : store(new engine::MemorySettingsStore()), engine(std::unique_ptr<engine::SettingsStore>(store))
    {
        engine.log.SetEchoErrors(false);
    }

    GameData& MakeCatalogue() { return engine::GameObject::Create("GameData").AddComponent<GameData>(); }
    GAME& MakeProfile() { return engine::GameObject::Create("GAME").AddComponent<GAME>(); }
    void MakeHolders()
    {
        MakeCatalogue();
        MakeProfile();
    }

    int ErrorCount() const
    {
        int count = 0;
        for (const engine::LogLine& line : engine.log.Lines()) {
            count += line.level == engine::LogLevel::ERROR ? 1 : 0;
        }
        return count;
    }
    bool HasErrorContaining(const std::string& text) const
    {
        for (const engine::LogLine& line : engine.log.Lines()) {
            if (line.level == engine::LogLevel::ERROR && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::MemorySettingsStore* store; // owned by the engine
    engine::Engine engine;
};

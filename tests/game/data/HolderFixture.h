#pragma once

#include "engine/Engine.h"
#include "engine/FaultyStore.h"
#include "engine/core/SettingsStore.h"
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
        : store(new enginetest::FaultyStore()), engine(std::unique_ptr<engine::SettingsStore>(store))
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

    int ErrorCount() const { return engine.log.ErrorCount(); }
    bool HasErrorContaining(const std::string& text) const { return engine.log.ErrorCount(text) > 0; }

    enginetest::FaultyStore* store; // owned by the engine
    engine::Engine engine;
};

#pragma once

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/FaultyStore.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/menu/UIManager.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/LoadName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace menutest {

constexpr double FRAME = 1.0 / 60.0;

// Counts how often its object became active: a panel's refreshes.
class EnableCounter : public engine::ComponentOf<EnableCounter>
{
public:
    int count = 0;
    void OnEnable() override { ++count; }
};

// The real game content on an in-memory store: the start-up scene's holders, then "MainScreen" with
// its first frame run. A test fills the store before Boot() to start from a given profile.
class MenuFixture : public ::testing::Test
{
protected:
    using P = UIManager::PANELNAME;

    MenuFixture()
        : store(new enginetest::FaultyStore()), engine(std::unique_ptr<engine::SettingsStore>(store))
    {
        engine.log.SetEchoErrors(false);
        LoadName::LoadNameing.reset();
        content::RegisterGame(engine);
    }

    void Boot()
    {
        engine.scenes.LoadSceneNow(0);
        engine.scenes.LoadSceneNow(engine.scenes.IndexOf("MainScreen"));
        Frames(1);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.Frame(FRAME);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Touches the object as a finger would and runs the frame that delivers it.
    void Tap(const std::string& path)
    {
        ASSERT_NE(engine::GameObject::Find(path), nullptr) << "nothing to tap at " << path;
        ASSERT_TRUE(engine::UiSystem::Tap(path));
        Frames(1);
    }

    UIManager& Navigation() { return *UIManager::instance; }
    engine::GameObject& Panel(P panel) { return *Navigation().GetPanel(panel); }
    template <class T> T& PanelComponent(P panel) { return *Panel(panel).GetComponent<T>(); }
    // A descendant of the canvas by path, active or not.
    engine::GameObject* Canvas(const std::string& path) { return Navigation().Canvas->FindChild(path); }
    bool IsShown(const std::string& path)
    {
        engine::GameObject* object = Canvas(path);
        return object && object->ActiveInHierarchy();
    }
    GAME::UserGameData& User() { return GAME::instance->user; }

    std::vector<std::string> HostCalls()
    {
        return dynamic_cast<DesktopHostActivity&>(HostActivityBridge::Current()).Calls();
    }
    int HostCallCount(const std::string& method)
    {
        int count = 0;
        for (const std::string& call : HostCalls()) {
            count += call == method ? 1 : 0;
        }
        return count;
    }
    int ErrorCount() const { return engine.log.ErrorCount(); }
    std::string ActiveScene() const
    {
        const engine::Scene* scene = engine.scenes.ActiveScene();
        return scene ? scene->Name() : "";
    }

    enginetest::FaultyStore* store; // owned by the engine
    engine::Engine engine;
};

} // namespace menutest

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/HostCallbackReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the menu's top bar: records the callbacks it receives.
class RecordingReceiver : public engine::ComponentOf<RecordingReceiver>, public HostCallbackReceiver
{
public:
    void InitCallBack(const std::string& result) override { received.push_back("InitCallBack " + result); }
    void GameVideoCallBack() override { received.push_back("GameVideoCallBack"); }
    std::vector<std::string> received;
};

class HostActivityTest : public ::testing::Test
{
protected:
    HostActivityTest()
    {
        engine.log.SetEchoErrors(false);
        auto desktop = std::make_unique<DesktopHostActivity>(2.0, [this] { return realSeconds; });
        host = desktop.get();
        HostActivityBridge::Install(std::move(desktop));
        receiver = &engine::GameObject::Create(DesktopHostActivity::CALLBACK_OBJECT)
                        .AddComponent<RecordingReceiver>();
        engine.Frame(1.0 / 60);
    }
    void Frames(int count)
    {
        for (int n = 0; n < count; ++n) {
            engine.Frame(1.0 / 60);
        }
    }
    int ErrorsContaining(const std::string& text) const { return engine.log.ErrorCount(text); }

    engine::Engine engine;
    double realSeconds = 100.0;
    DesktopHostActivity* host = nullptr;
    RecordingReceiver* receiver = nullptr;
};

TEST_F(HostActivityTest, InitIsAnsweredWithOneOnTheNextFrame)
{
    EXPECT_TRUE(HostActivityBridge::Call("Init"));
    EXPECT_TRUE(engine.log.Contains("Host activity: Init"));
    EXPECT_TRUE(receiver->received.empty()) << "the game waits for no answer";
    Frames(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"InitCallBack 1"});
    Frames(5);
    EXPECT_EQ(receiver->received.size(), 1u);
}

TEST_F(HostActivityTest, VideoIsAnsweredOnceThePretendVideoHasRun)
{
    EXPECT_TRUE(HostActivityBridge::Call("GameVideo"));
    Frames(30);
    realSeconds += 1.9;
    Frames(1);
    EXPECT_TRUE(receiver->received.empty()) << "the video runs in real time, not in frames";
    realSeconds += 0.2;
    Frames(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"GameVideoCallBack"});

    host->videoSeconds = 0.0; // headless
    HostActivityBridge::Call("GameVideo");
    Frames(1);
    EXPECT_EQ(receiver->received.size(), 2u);
}

TEST_F(HostActivityTest, FailingHostFailsEveryCallWithOneErrorAndNeverAnswers)
{
    host->failEveryCall = true;
    for (const char* method : {"Init", "OnPanelCha", "ChaPing", "GameVideo", "KeFu", "YinSi"}) {
        SCOPED_TRACE(method);
        EXPECT_FALSE(HostActivityBridge::Call(method));
        EXPECT_EQ(ErrorsContaining(std::string("Host activity call ") + method + " failed"), 1);
    }
    host->videoSeconds = 0.0;
    Frames(3);
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(host->Calls().size(), 6u) << "each call still reached the host once; nothing is retried";
}

TEST_F(HostActivityTest, UnknownMethodFailsLikeAMissingOne)
{
    EXPECT_FALSE(HostActivityBridge::Call("Kefuy"));
    EXPECT_EQ(ErrorsContaining("Host activity call Kefuy failed: the host has no method Kefuy"), 1);
}

TEST_F(HostActivityTest, CallbackGoesOnlyToAnActiveObjectOfThatName)
{
    receiver->gameObject().SetActive(false);
    HostActivityBridge::Call("Init");
    Frames(1);
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(ErrorsContaining("Host callback InitCallBack found no receiver on PANEL_TOP"), 1);

    receiver->gameObject().SetActive(true);
    engine.System<HostActivityBridge>().Post({"PANEL_TOP", "Refresh", ""});
    Frames(1);
    EXPECT_EQ(ErrorsContaining("Host callback Refresh is not a method of PANEL_TOP"), 1);
    EXPECT_TRUE(receiver->received.empty());
}

} // namespace

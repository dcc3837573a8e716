/*
 * Checks that named calls go out through HostActivityBridge to the installed host, and that the
 * host's answers come back as callbacks on a component found by object name. The fixture installs
 * a desktop host with a hand-moved clock; a test then calls the bridge, runs frames and reads the
 * receiver's record and the engine's log. Answers are delivered while a frame runs, so a test that
 * expects one runs Frames after the call. One test swaps in a host that posts from several threads
 * at once.
 */
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/HostCallbackReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Stands in for the menu's top bar: records the callbacks it receives.
class RecordingReceiver : public engine::ComponentOf<RecordingReceiver>, public HostCallbackReceiver
{
public:
    void InitCallBack(const std::string& result) override { Note("InitCallBack " + result); }
    void GameVideoCallBack() override { Note("GameVideoCallBack"); }
    void Note(const std::string& callback)
    {
        received.push_back(callback);
        // Sticky: one callback on another thread sets it for good, however many follow on the main
        // thread. The comparison is with the thread that created the component.
        isOffTheMainThread = isOffTheMainThread || std::this_thread::get_id() != mainThread;
    }
    std::vector<std::string> received;
    std::thread::id mainThread = std::this_thread::get_id();
    bool isOffTheMainThread = false;
};

// A phone-like host: each "Init" is answered from threads of its own, as a host activity's callbacks
// arrive on its own threads.
class ThreadedHost : public HostActivity
{
public:
    static constexpr int THREADS = 4;
    static constexpr int ANSWERS_PER_THREAD = 50;

    // Destroying a std::thread that is still joinable ends the program, so the threads are joined
    // first.
    ~ThreadedHost() override { Join(); }
    void Connect(PostCallback newPost) override { post = std::move(newPost); }
    bool CallMethod(const std::string&, std::string&) override
    {
        for (int n = 0; n < THREADS; ++n) {
            // Each thread calls post, so Connect has to come before this; the call itself returns
            // without waiting for the threads.
            threads.emplace_back([this] {
                for (int answer = 0; answer < ANSWERS_PER_THREAD; ++answer) {
                    post({DesktopHostActivity::CALLBACK_OBJECT, "InitCallBack", "1"});
                }
            });
        }
        return true;
    }
    void Join()
    {
        for (std::thread& thread : threads) {
            thread.join();
        }
        threads.clear();
    }

private:
    PostCallback post;
    std::vector<std::thread> threads;
};

class HostActivityTest : public ::testing::Test
{
protected:
    HostActivityTest()
    {
        engine.log.SetEchoErrors(false);
        // The clock reads realSeconds each time it is asked, so a test moves the pretend video
        // along by adding to that field.
        auto desktop = std::make_unique<DesktopHostActivity>(2.0, [this] { return realSeconds; });
        // Taken before the move, which leaves desktop empty.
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
    // The video started at 100.0 and lasts 2.0 seconds: 101.9 is too early, 102.1 is past the end.
    // The thirty frames before this left the clock where it was.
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
    // With no video time left to wait for, a wrongly queued GameVideo answer would show up within
    // the three frames.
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
    // Post skips the host, so a method name the receiver lacks can be sent. The object is active
    // again, so this time the lookup by name succeeds.
    engine.System<HostActivityBridge>().Post({"PANEL_TOP", "Refresh", ""});
    Frames(1);
    EXPECT_EQ(ErrorsContaining("Host callback Refresh is not a method of PANEL_TOP"), 1);
    // Also shows that the Init answer dropped while the object was inactive is not kept for later.
    EXPECT_TRUE(receiver->received.empty());
}

TEST_F(HostActivityTest, CallbacksPostedFromOtherThreadsAreEachDeliveredOnceOnTheMainThread)
{
    auto threaded = std::make_unique<ThreadedHost>();
    ThreadedHost& host = *threaded;
    HostActivityBridge::Install(std::move(threaded));
    ASSERT_TRUE(HostActivityBridge::Call("Init"));
    Frames(2); // frames while the host's threads post
    // After the join all 4 * 50 = 200 answers are posted, and one more frame delivers those the
    // first two missed.
    host.Join();
    Frames(1);
    EXPECT_EQ(receiver->received.size(),
              std::size_t{ThreadedHost::THREADS * ThreadedHost::ANSWERS_PER_THREAD});
    EXPECT_FALSE(receiver->isOffTheMainThread);
    EXPECT_EQ(engine.log.ErrorCount(), 0);
}

} // namespace

#include "game/services/jni/JniHostActivity.h"

#include "CountedJniTest.h"
#include "StandIn.h"
#include "TestJvm.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/HostActivityBridge.h"
#include "game/services/HostCallbackReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace jnitest {

namespace {

constexpr const char* CALLBACK_OBJECT = "PANEL_TOP"; // where the stand-in sends its answers
constexpr long ANSWER_DELAY_MILLIS = 30;
constexpr long LATE_ANSWER_DELAY_MILLIS = 200;
const std::vector<std::string> HOST_METHODS = {"Init", "OnPanelCha", "ChaPing", "GameVideo", "KeFu", "YinSi"};

// Stands in for the menu's top bar: records each callback with the thread and frame it came on.
class RecordingReceiver : public engine::ComponentOf<RecordingReceiver>, public HostCallbackReceiver
{
public:
    struct Received
    {
        std::string callback;
        std::thread::id thread;
        std::int64_t frame;
    };
    void InitCallBack(const std::string& result) override { Record("InitCallBack " + result); }
    void GameVideoCallBack() override { Record("GameVideoCallBack"); }

    std::vector<Received> received;

private:
    void Record(std::string callback)
    {
        // The thread and frame are read here, inside the callback, so they tell where and when it
        // was delivered.
        received.push_back(
            {std::move(callback), std::this_thread::get_id(), engine::Engine::Current().time.frameCount});
    }
};

class JniHostTest : public CountedJniTest
{
protected:
    void SetUp() override
    {
        CountedJniTest::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp, so without this check
        // the set-up would go on with a null env.
        if (HasFatalFailure()) {
            return;
        }
        engine.log.SetEchoErrors(false);
        receiver = &engine::GameObject::Create(CALLBACK_OBJECT).AddComponent<RecordingReceiver>();
        StartStandIn(ANSWER_DELAY_MILLIS);
        InstallHost(StandIn::Settings());
        engine.Frame(FRAME);
    }

    // No answer of this test may reach the next one's listener.
    void TearDown() override
    {
        if (standIn) {
            EXPECT_TRUE(standIn->AwaitAnswers(5000));
        }
        CountedJniTest::TearDown();
    }
    void StartStandIn(long answerDelayMillis)
    {
        if (standIn) {
            EXPECT_TRUE(standIn->AwaitAnswers(5000));
        }
        standIn.reset();
        standIn.emplace(env, answerDelayMillis);
    }
    void InstallHost(engine::JavaHostSettings settings)
    {
        HostActivityBridge::Install(std::make_unique<JniHostActivity>(TestJvm(), std::move(settings)));
    }
    // Runs frames until done says so, or gives up after ten seconds of real time.
    bool FramesUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // done is asked before the first frame, so no frame runs when it already holds. The limit
        // is real time, because the answers come from a Java thread that game time does not drive.
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            engine.Frame(FRAME);
            // Leaves the Java thread time to answer; the frames alone could pass much faster than
            // its delay.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static constexpr double FRAME = 1.0 / 60;
    engine::Engine engine;
    std::optional<StandIn> standIn;
    RecordingReceiver* receiver = nullptr;
};

TEST_F(JniHostTest, EveryHostMethodReachesTheJavaActivity)
{
    for (const std::string& method : HOST_METHODS) {
        EXPECT_TRUE(HostActivityBridge::Call(method)) << method;
    }
    EXPECT_EQ(standIn->Calls(), "Init,OnPanelCha,ChaPing,GameVideo,KeFu,YinSi");
    EXPECT_EQ(engine.log.ErrorCount(), 0);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, AnswersFromAJavaThreadArriveOnTheMainThreadOnALaterFrame)
{
    const std::int64_t callFrame = engine.time.frameCount;
    ASSERT_TRUE(HostActivityBridge::Call("Init"));
    ASSERT_TRUE(HostActivityBridge::Call("GameVideo"));
    EXPECT_TRUE(receiver->received.empty()) << "the game waits for no answer";

    ASSERT_TRUE(FramesUntil([&] { return receiver->received.size() >= 2; }));
    std::vector<std::string> callbacks;
    for (const auto& received : receiver->received) {
        callbacks.push_back(received.callback);
        EXPECT_EQ(received.thread, std::this_thread::get_id()) << received.callback;
        EXPECT_GT(received.frame, callFrame) << received.callback;
    }
    // The two answers may come in either order, so they are sorted before the comparison.
    std::sort(callbacks.begin(), callbacks.end());
    EXPECT_EQ(callbacks, (std::vector<std::string>{"GameVideoCallBack", "InitCallBack 1"}));
    ASSERT_TRUE(standIn->AwaitAnswers(5000));
    EXPECT_EQ(standIn->AnswersTaken(), 2);
    EXPECT_FALSE(standIn->AnsweredOnCallingThread()) << "the stand-in must answer from a thread of its own";
    EXPECT_EQ(engine.log.ErrorCount(), 0);
}

TEST_F(JniHostTest, AnswerAfterTheGameStoppedListeningIsRefused)
{
    StartStandIn(LATE_ANSWER_DELAY_MILLIS);
    ASSERT_TRUE(HostActivityBridge::Call("Init"));
    // The answer was given a delay of 200 milliseconds, so the host is gone by the time it comes.
    HostActivityBridge::Install(nullptr); // the JNI host goes; the desktop stand-in takes over
    ASSERT_TRUE(standIn->AwaitAnswers(5000));
    EXPECT_EQ(standIn->AnswersRefused(), 1);
    // A refused answer must not have been queued either, which a frame would bring to light.
    engine.Frame(FRAME);
    EXPECT_TRUE(receiver->received.empty());
}

struct FailingCall
{
    std::function<void(engine::JavaHostSettings&)> change;
    std::string method;
    bool isThrowing;
    std::string errorLine;
    const char* why;
};

TEST_F(JniHostTest, FailedCallIsOneErrorLineAndFalseAndLeavesNoException)
{
    const auto keep = [](engine::JavaHostSettings&) {};
    const std::vector<FailingCall> cases = {
        {keep, "Kefuy", false, "Host activity call Kefuy failed: the activity has no method void Kefuy()",
         "a method the activity lacks"},
        {keep, "KeFu", true,
         "Host activity call KeFu failed: KeFu threw java.lang.IllegalStateException: the stand-in throws "
         "from KeFu",
         "a method that throws"},
        {[](engine::JavaHostSettings& s) { s.playerClass = "gridlight/standin/NoPlayer"; }, "ChaPing", false,
         "Host activity call ChaPing failed: no Java class gridlight/standin/NoPlayer", "no player class"},
        {[](engine::JavaHostSettings& s) { s.activityField = "runningActivity"; }, "ChaPing", false,
         "Host activity call ChaPing failed: no static field runningActivity of type "
         "Lgridlight/standin/StandInActivity; in gridlight/standin/HostPlayer",
         "no such field in the player class"},
        {[](engine::JavaHostSettings& s) { s.activityType = "Landroid/app/Activity;"; }, "ChaPing", false,
         "Host activity call ChaPing failed: no static field currentActivity of type Landroid/app/Activity;",
         "the field has another type"},
    };
    for (const FailingCall& c : cases) {
        SCOPED_TRACE(c.why);
        StartStandIn(ANSWER_DELAY_MILLIS);
        engine::JavaHostSettings settings = StandIn::Settings();
        c.change(settings);
        InstallHost(settings);
        if (c.isThrowing) {
            standIn->ThrowFrom(c.method);
        }
        // Cleared after the host is installed, so the counts below cover the call alone. The total
        // and the count of the expected text are both one, so that line is the only error.
        engine.log.Clear();

        EXPECT_FALSE(HostActivityBridge::Call(c.method));
        EXPECT_EQ(engine.log.ErrorCount(), 1);
        EXPECT_EQ(engine.log.ErrorCount(c.errorLine), 1);
        EXPECT_FALSE(env->ExceptionCheck());

        // The plain settings come back first, since a case's wrong class or field would fail YinSi
        // as well.
        InstallHost(StandIn::Settings());
        EXPECT_TRUE(HostActivityBridge::Call("YinSi")) << "the JVM is left clean for the next call";
    }
}

TEST_F(JniHostTest, CallWithNoRunningActivityFails)
{
    // The installed host and its settings stay as they are; only the running activity is taken
    // away.
    StandIn::Stop(env);
    engine.log.Clear();
    EXPECT_FALSE(HostActivityBridge::Call("KeFu"));
    EXPECT_EQ(engine.log.ErrorCount("Host activity call KeFu failed: no running activity in "
                                    "gridlight/standin/HostPlayer.currentActivity"),
              1);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, MissingCallbackClassIsOneErrorLineAndCallsStillWork)
{
    engine::JavaHostSettings settings = StandIn::Settings();
    settings.callbackClass = "gridlight.host.NoCallbacks";
    // Cleared before the install, because the missing class is reported there and not at the first
    // call. The name is given with dots and reported with slashes.
    engine.log.Clear();
    InstallHost(settings);
    EXPECT_EQ(engine.log.ErrorCount(), 1);
    EXPECT_EQ(engine.log.ErrorCount("Host callbacks cannot arrive: no Java class gridlight/host/NoCallbacks"),
              1);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(HostActivityBridge::Call("OnPanelCha"));
}

// The count the next tests rely on sees references left behind. A hundred held at once ask for the room
// first, so neither the count nor the JVM's own check has anything to say about the frame.
TEST_F(JniHostTest, LeakedLocalReferencesAreCounted)
{
    constexpr int HELD = 100;
    const long made = refs->Made();
    const long live = refs->Live();
    ASSERT_EQ(env->PushLocalFrame(HELD), JNI_OK);
    std::vector<jobject> leaked;
    for (int n = 0; n < HELD; ++n) {
        leaked.push_back(env->FindClass("java/lang/String"));
    }
    // One delete tells the two counters apart: Made stays 100 above its starting value while Live
    // drops to 99 above its own.
    env->DeleteLocalRef(leaked.back());
    EXPECT_EQ(refs->Made() - made, HELD);
    EXPECT_EQ(refs->Live() - live, HELD - 1);
    EXPECT_EQ(env->PopLocalFrame(nullptr), nullptr);
    EXPECT_EQ(refs->Live(), live) << "popping the frame freed its references";
}

// A bridge call that forgot to delete its references (their deletes are dropped here) is caught twice: the
// count shows what it left, and a frame that held more than its room fails the test that did it. The
// frame asks for the default room only, which the JVM's own check lets pass by far.
TEST_F(JniHostTest, LeakInABridgeCallIsCaught)
{
    constexpr int CALLS = 10;
    // A frame of its own, so the references kept on purpose go when it is popped.
    ASSERT_EQ(env->PushLocalFrame(LocalRefCounter::DEFAULT_CAPACITY), JNI_OK);
    const long live = refs->Live();
    refs->SetDeletesDropped(true);
    for (int n = 0; n < CALLS; ++n) {
        EXPECT_TRUE(HostActivityBridge::Call("OnPanelCha"));
    }
    refs->SetDeletesDropped(false);
    EXPECT_GE(refs->Live() - live, 3 * CALLS)
        << "each call takes the player class, the activity and its class";
    // At least 30 were held, so the excess is at least 30 less the default room. Taking the value
    // also resets it, or the check in TearDown would fail this test.
    EXPECT_GE(refs->TakeWorstOverCapacity(), 3 * CALLS - LocalRefCounter::DEFAULT_CAPACITY);
    env->PopLocalFrame(nullptr);

    for (int n = 0; n < CALLS; ++n) {
        EXPECT_TRUE(HostActivityBridge::Call("OnPanelCha"));
    }
    EXPECT_EQ(refs->WorstOverCapacity(), 0) << "the same calls that clean up stay within the room";
}

TEST_F(JniHostTest, NoLocalReferenceLeaksOverManyCalls)
{
    constexpr int CALLS = 100000;
    const std::vector<std::string> methods = {"OnPanelCha", "KeFu", "Kefuy", "YinSi"}; // KeFu throws
    standIn->ThrowFrom("KeFu");
    int succeeded = 0;
    // Started before the calls, since the JVM's own warnings are looked for in the program's
    // output.
    StdoutCapture capture;
    const long made = refs->Made();
    const long live = refs->Live();
    for (int n = 0; n < CALLS; ++n) {
        succeeded += HostActivityBridge::Call(methods[n % methods.size()]) ? 1 : 0;
        if (n % 1000 == 0) {
            // Half of the calls log an error, so the log is emptied now and then to keep it short.
            engine.log.Clear();
        }
    }
    const std::string report = capture.Finish();
    EXPECT_GE(refs->Made() - made, CALLS) << "every call takes references to the activity";
    EXPECT_EQ(refs->Live(), live) << "every local reference a call took is released";
    EXPECT_EQ(report.find("JNI local refs"), std::string::npos) << report.substr(0, 2000);
    EXPECT_EQ(report.find("WARNING"), std::string::npos) << report.substr(0, 2000);
    EXPECT_EQ(succeeded, CALLS / 2);
    EXPECT_EQ(standIn->CallCount(), CALLS * 3 / 4)
        << "every call but the missing method reached the stand-in";
    EXPECT_FALSE(env->ExceptionCheck());
}

} // namespace

} // namespace jnitest

#pragma once

#include "engine/platform/jni/JavaHostSettings.h"

#include <jni.h>

#include <string>

namespace jnitest {

// The Java stand-in activity, driven from the test through JNI. A Java exception in any of these is a
// test failure (and is cleared).
class StandIn
{
public:
    // A new stand-in becomes the running activity; its answers wait answerDelayMillis.
    StandIn(JNIEnv* env, long answerDelayMillis);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // The names the game reaches the stand-in by.
    static engine::JavaHostSettings Settings();
    // Leaves the player class with no running activity.
    static void Stop(JNIEnv* env);

    void ThrowFrom(const std::string& method);
    std::string Calls();
    int CallCount();
    // Waits for every answer thread to finish; false after timeoutMillis with one still running.
    bool AwaitAnswers(long timeoutMillis);
    int AnswersTaken();
    int AnswersRefused();
    bool AnsweredOnCallingThread();

private:
    jint IntResult(const char* method);
    bool BoolResult(const char* method);
    void CheckNoException(const char* what);

    JNIEnv* env;
    jclass type = nullptr;      // global
    jobject activity = nullptr; // global
};

} // namespace jnitest

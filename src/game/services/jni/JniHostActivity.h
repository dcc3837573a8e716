#pragma once

#include "engine/platform/jni/JavaActivity.h"
#include "engine/platform/jni/JavaHostSettings.h"
#include "engine/platform/jni/JavaMessageListener.h"
#include "game/services/HostActivity.h"

// The host activity of a phone, reached through JNI: each call goes to the running activity that the
// player class hands out, and the host's answers come back through the callback class's native send
// method, from whichever Java thread sends them, to be delivered on the main thread like any host's.
class JniHostActivity : public HostActivity
{
public:
    JniHostActivity(JavaVM* vm, engine::JavaHostSettings settings);

    // Starts taking the host's answers; one error line when the callback class cannot be bound (calls
    // still work, answers are then refused on the Java side).
    void Connect(PostCallback post) override;
    bool CallMethod(const std::string& method, std::string& outError) override;

private:
    engine::JavaActivity activity;
    std::string callbackClass;
    // Last, so it stops taking answers before anything it posts with goes.
    engine::JavaMessageListener listener;
};

#pragma once

#include "engine/platform/jni/JavaHostSettings.h"

#include <jni.h>

#include <string>

namespace engine {

// Calls methods of the host's running activity through JNI. Each call looks the activity up afresh
// (the app may replace it, and nothing is held between calls): a local reference to the player class,
// the activity read from its static field, the method called with no arguments and no result; every
// reference made is released before the call returns, and no Java exception is left pending.
class JavaActivity
{
public:
    JavaActivity(JavaVM* vm, JavaHostSettings settings);

    // On the calling thread (attached if need be). False with the reason when the class, field,
    // activity or method is missing, or the method threw.
    bool CallVoidMethod(const std::string& method, std::string& outError) const;

private:
    JavaVM* vm;
    JavaHostSettings settings;
    std::string playerClass; // slash form
};

} // namespace engine

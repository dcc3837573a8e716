#pragma once

#include <string>

namespace engine {

// The Java names the game meets its host activity by. They belong to the app that carries the game
// (its player class, its activity type), so each is a setting; class names take dots or slashes.
struct JavaHostSettings
{
    // The class that hands out the running activity in a static field.
    std::string playerClass;
    std::string activityField = "currentActivity";
    std::string activityType = "Landroid/app/Activity;"; // the field's JNI type signature
    // The class whose static native method takes the host's answers: it declares
    // `static native boolean send(String objectName, String methodName, String argument)` and
    // `private static long receiver`, which the game sets while it listens.
    std::string callbackClass;
};

} // namespace engine

#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A Java string as UTF-8 (JNI's own "UTF" form differs for characters outside the basic plane and
// for NUL). A null string reads as empty.
std::string Utf8FromJava(JNIEnv* env, jstring text);

// Clears the pending Java exception and says what it was ("java.lang.IllegalStateException: ...").
// Empty when none was pending. Leaves no exception pending, whatever describing it costs.
std::string TakeJavaException(JNIEnv* env);

// "gridlight.host.GameCallbacks" or "gridlight/host/GameCallbacks" in the slash form FindClass takes.
std::string JniClassName(const std::string& name);

} // namespace engine

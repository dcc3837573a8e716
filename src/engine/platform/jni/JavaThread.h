#pragma once

#include <jni.h>

#include <string>

namespace engine {

// The JNI environment of the calling thread, attaching the thread to the JVM if it is not yet (it then
// stays attached: the game calls from its main thread only). Null with the reason when that fails.
JNIEnv* JavaEnvOnThisThread(JavaVM* vm, std::string& outError);

} // namespace engine

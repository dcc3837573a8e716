/*
 * Gets the calling thread's JNI environment, which is valid on that thread only, so callers ask
 * again for each operation.
 */
#include "engine/platform/jni/JavaThread.h"

namespace engine {

JNIEnv* JavaEnvOnThisThread(JavaVM* vm, std::string& outError)
{
    if (!vm) {
        outError = "no Java VM";
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // Only a detached thread is attached; any other failure status falls through to the error
    // below.
    if (status == JNI_EDETACHED) {
#ifdef __ANDROID__
        status = vm->AttachCurrentThread(&env, nullptr); // the NDK's jni.h takes JNIEnv**
#else
        status = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    }
    if (status != JNI_OK || !env) {
        outError = "this thread cannot reach the Java VM (JNI status " + std::to_string(status) + ")";
        return nullptr;
    }
    return env;
}

} // namespace engine

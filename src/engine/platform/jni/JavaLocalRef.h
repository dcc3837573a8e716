#pragma once

#include <jni.h>

namespace engine {

// Owns one JNI local reference and deletes it when it goes, whatever path the code took. A thread that
// the JVM did not call into (the game's own main thread) gets its local references freed only this
// way, so every one it makes must be owned.
template <class T> class JavaLocalRef
{
public:
    JavaLocalRef(JNIEnv* env, T ref) : env(env), ref(ref) {}
    ~JavaLocalRef()
    {
        if (ref) {
            env->DeleteLocalRef(ref);
        }
    }
    JavaLocalRef(const JavaLocalRef&) = delete;
    JavaLocalRef& operator=(const JavaLocalRef&) = delete;

    T Get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }

private:
    JNIEnv* env;
    T ref;
};

} // namespace engine

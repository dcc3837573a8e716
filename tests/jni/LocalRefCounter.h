#pragma once

#include <jni.h>

namespace jnitest {

// Counts the local references made and deleted on one thread's JNIEnv while it lives, by putting a copy
// of the env's function table in front of it whose reference-making calls count. Whatever the JVM's own
// checks report (their wording and when they speak differ between JVM builds), Live() says how many
// references the code under test left behind.
class LocalRefCounter
{
public:
    explicit LocalRefCounter(JNIEnv* env);
    ~LocalRefCounter();
    LocalRefCounter(const LocalRefCounter&) = delete;
    LocalRefCounter& operator=(const LocalRefCounter&) = delete;

    long Live() const { return made - deleted; }
    long Made() const { return made; }

private:
    static jclass FindClass(JNIEnv* env, const char* name);
    static jclass GetObjectClass(JNIEnv* env, jobject object);
    static jobject GetStaticObjectField(JNIEnv* env, jclass type, jfieldID field);
    static jobject CallObjectMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static jobject CallObjectMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args);
    static jthrowable ExceptionOccurred(JNIEnv* env);
    static jobject NewLocalRef(JNIEnv* env, jobject ref);
    static void DeleteLocalRef(JNIEnv* env, jobject ref);
    static void CallVoidMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static void CallVoidMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args);
    template <typename Ref> static Ref Count(Ref ref);
    template <typename Call> static auto InJava(Call call);

    JNIEnv* env;
    const JNINativeInterface_* original;
    JNINativeInterface_ counting;
    long made = 0;
    long deleted = 0;
    int inJava = 0; // calls into Java under way
};

} // namespace jnitest

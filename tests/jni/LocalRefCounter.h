#pragma once

#include <jni.h>

#include <vector>

namespace jnitest {

// Counts the local references made and deleted on one thread's JNIEnv while it lives, by putting a copy
// of the env's function table in front of it whose reference-making calls count. Whatever the JVM's own
// checks report (their wording and when they speak differ between JVM builds), Live() says how many
// references the code under test left behind, and WorstOverCapacity() whether a local frame ever held
// more than the room it had: the default a thread may count on, or what PushLocalFrame or
// EnsureLocalCapacity asked for.
class LocalRefCounter
{
public:
    // The local references JNI promises a frame without asking (the JVM may give more, but need not).
    static constexpr long DEFAULT_CAPACITY = 16;

    explicit LocalRefCounter(JNIEnv* env);
    ~LocalRefCounter();
    LocalRefCounter(const LocalRefCounter&) = delete;
    LocalRefCounter& operator=(const LocalRefCounter&) = delete;

    long Live() const { return made - deleted; }
    long Made() const { return made; }
    // The most references a frame held past its capacity (0 when every frame kept within it).
    long WorstOverCapacity() const { return worstOverCapacity; }
    long TakeWorstOverCapacity();
    // While set, DeleteLocalRef calls are neither carried out nor counted, so code that cleans up after
    // itself can be made to leak (to show that a leak is caught).
    void SetDeletesDropped(bool dropped) { deletesDropped = dropped; }

private:
    struct Frame
    {
        long live;
        long capacity;
    };

    static jclass FindClass(JNIEnv* env, const char* name);
    static jclass GetObjectClass(JNIEnv* env, jobject object);
    static jobject GetObjectField(JNIEnv* env, jobject object, jfieldID field);
    static jobject GetStaticObjectField(JNIEnv* env, jclass type, jfieldID field);
    static jobject GetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index);
    static jstring NewString(JNIEnv* env, const jchar* units, jsize length);
    static jstring NewStringUTF(JNIEnv* env, const char* text);
    static jobject NewObjectV(JNIEnv* env, jclass type, jmethodID method, va_list args);
    static jobject NewObjectA(JNIEnv* env, jclass type, jmethodID method, const jvalue* args);
    static jobject CallObjectMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static jobject CallObjectMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args);
    static jobject CallStaticObjectMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args);
    static jobject CallStaticObjectMethodA(JNIEnv* env, jclass type, jmethodID method, const jvalue* args);
    static void CallVoidMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static void CallVoidMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args);
    static void CallStaticVoidMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args);
    static jboolean CallBooleanMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static jint CallIntMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args);
    static jthrowable ExceptionOccurred(JNIEnv* env);
    static jobject NewLocalRef(JNIEnv* env, jobject ref);
    static void DeleteLocalRef(JNIEnv* env, jobject ref);
    static jint PushLocalFrame(JNIEnv* env, jint capacity);
    static jobject PopLocalFrame(JNIEnv* env, jobject result);
    static jint EnsureLocalCapacity(JNIEnv* env, jint capacity);
    template <typename Ref> static Ref Count(Ref ref);
    template <typename Call> static auto InJava(Call call);
    static bool Counting();
    void Made(long count);

    JNIEnv* env;
    const JNINativeInterface_* original;
    JNINativeInterface_ counting;
    long made = 0;
    long deleted = 0;
    long worstOverCapacity = 0;
    bool deletesDropped = false;
    int inJava = 0;            // calls into Java under way
    std::vector<Frame> frames; // the thread's frames since the counter came, innermost last
};

} // namespace jnitest

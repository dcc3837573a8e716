#include "LocalRefCounter.h"

namespace jnitest {

namespace {

// The counter in front of the env; the tests use the JVM from one thread, one counter at a time.
LocalRefCounter* active = nullptr;
const JNINativeInterface_* real = nullptr;

} // namespace

LocalRefCounter::LocalRefCounter(JNIEnv* env) : env(env), original(env->functions), counting(*env->functions)
{
    counting.FindClass = &FindClass;
    counting.GetObjectClass = &GetObjectClass;
    counting.GetStaticObjectField = &GetStaticObjectField;
    counting.CallObjectMethodV = &CallObjectMethodV;
    counting.CallObjectMethodA = &CallObjectMethodA;
    counting.ExceptionOccurred = &ExceptionOccurred;
    counting.NewLocalRef = &NewLocalRef;
    counting.DeleteLocalRef = &DeleteLocalRef;
    counting.CallVoidMethodV = &CallVoidMethodV;
    counting.CallVoidMethodA = &CallVoidMethodA;
    active = this;
    real = original;
    env->functions = &counting;
}

LocalRefCounter::~LocalRefCounter()
{
    env->functions = original;
    active = nullptr;
    real = nullptr;
}

template <typename Ref> Ref LocalRefCounter::Count(Ref ref)
{
    if (ref && active && active->inJava == 0) {
        active->made += 1;
    }
    return ref;
}

jclass LocalRefCounter::FindClass(JNIEnv* env, const char* name)
{
    return Count(real->FindClass(env, name));
}

jclass LocalRefCounter::GetObjectClass(JNIEnv* env, jobject object)
{
    return Count(real->GetObjectClass(env, object));
}

jobject LocalRefCounter::GetStaticObjectField(JNIEnv* env, jclass type, jfieldID field)
{
    return Count(real->GetStaticObjectField(env, type, field));
}

// Runs a call into Java with the count held, so the native methods it reaches do not count.
template <typename Call> auto LocalRefCounter::InJava(Call call)
{
    active->inJava += 1;
    struct Leave
    {
        ~Leave() { active->inJava -= 1; }
    } leave;
    return call();
}

jobject LocalRefCounter::CallObjectMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    return Count(InJava([&] { return real->CallObjectMethodV(env, object, method, args); }));
}

jobject LocalRefCounter::CallObjectMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args)
{
    return Count(InJava([&] { return real->CallObjectMethodA(env, object, method, args); }));
}

void LocalRefCounter::CallVoidMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    InJava([&] { real->CallVoidMethodV(env, object, method, args); });
}

void LocalRefCounter::CallVoidMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args)
{
    InJava([&] { real->CallVoidMethodA(env, object, method, args); });
}

jthrowable LocalRefCounter::ExceptionOccurred(JNIEnv* env)
{
    return Count(real->ExceptionOccurred(env));
}

jobject LocalRefCounter::NewLocalRef(JNIEnv* env, jobject ref)
{
    return Count(real->NewLocalRef(env, ref));
}

void LocalRefCounter::DeleteLocalRef(JNIEnv* env, jobject ref)
{
    if (ref && active && active->inJava == 0) {
        active->deleted += 1;
    }
    real->DeleteLocalRef(env, ref);
}

} // namespace jnitest

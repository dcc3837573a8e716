/*
 * Runs a no-argument void method on the host's activity, going step by step from environment to
 * class, static field, object and method ID. Each step needs the result of the one before, so the
 * first that yields nothing ends the call with its own reason. Lookup failures go through one
 * helper that clears the pending Java exception, since few JNI calls are allowed while one is
 * pending.
 */
#include "engine/platform/jni/JavaActivity.h"

#include "engine/platform/jni/JavaLocalRef.h"
#include "engine/platform/jni/JavaText.h"
#include "engine/platform/jni/JavaThread.h"

namespace engine {

namespace {

// A failed lookup leaves NoClassDefFoundError or NoSuchFieldError/NoSuchMethodError pending.
bool Fail(JNIEnv* env, std::string reason, std::string& outError)
{
    env->ExceptionClear();
    outError = std::move(reason);
    return false;
}

} // namespace

// The class name is read from the member, not the parameter, which has already been moved from.
// This relies on settings being declared before playerClass.
JavaActivity::JavaActivity(JavaVM* vm, JavaHostSettings settings)
    : vm(vm), settings(std::move(settings)), playerClass(JniClassName(this->settings.playerClass))
{
}

bool JavaActivity::CallVoidMethod(const std::string& method, std::string& outError) const
{
    JNIEnv* env = JavaEnvOnThisThread(vm, outError);
    if (!env) {
        return false;
    }
    const JavaLocalRef<jclass> player(env, env->FindClass(playerClass.c_str()));
    if (!player) {
        return Fail(env, "no Java class " + playerClass, outError);
    }
    const jfieldID field =
        env->GetStaticFieldID(player.Get(), settings.activityField.c_str(), settings.activityType.c_str());
    if (!field) {
        return Fail(env,
                    "no static field " + settings.activityField + " of type " + settings.activityType +
                        " in " + playerClass,
                    outError);
    }
    const JavaLocalRef<jobject> activity(env, env->GetStaticObjectField(player.Get(), field));
    // A null field value throws nothing in Java, so it needs its own test.
    if (!activity) {
        return Fail(env, "no running activity in " + playerClass + "." + settings.activityField, outError);
    }
    const JavaLocalRef<jclass> activityClass(env, env->GetObjectClass(activity.Get()));
    const jmethodID id = env->GetMethodID(activityClass.Get(), method.c_str(), "()V");
    if (!id) {
        return Fail(env, "the activity has no method void " + method + "()", outError);
    }
    env->CallVoidMethod(activity.Get(), id);
    // Java exceptions do not unwind C++ frames; a throw by the method shows only through this
    // check.
    if (env->ExceptionCheck()) {
        outError = method + " threw " + TakeJavaException(env);
        return false;
    }
    return true;
}

} // namespace engine

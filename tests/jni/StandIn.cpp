/*
 * Starts a Java activity for the tests and wraps its methods as C++ calls. The constructor finds
 * the class and starts the activity, keeping both as global references that the other methods call
 * through. Those methods look up the Java method by name, call it and pass any Java exception to
 * CheckNoException, which turns it into a test failure. Settings and Stop are static and share the
 * class names below with the constructor.
 */
#include "StandIn.h"

#include "engine/platform/jni/JavaLocalRef.h"
#include "engine/platform/jni/JavaText.h"

#include <gtest/gtest.h>

namespace jnitest {

namespace {

// Slash form, as FindClass and type descriptors need it.
constexpr const char* ACTIVITY_CLASS = "gridlight/standin/StandInActivity";
constexpr const char* PLAYER_CLASS = "gridlight/standin/HostPlayer";

} // namespace

StandIn::StandIn(JNIEnv* env, long answerDelayMillis) : env(env)
{
    const engine::JavaLocalRef<jclass> found(env, env->FindClass(ACTIVITY_CLASS));
    CheckNoException("finding the stand-in");
    // A local reference does not outlast its frame, so the members need global ones, which the
    // destructor frees.
    type = static_cast<jclass>(env->NewGlobalRef(found.Get()));
    const jmethodID start = env->GetStaticMethodID(type, "start", "(J)Lgridlight/standin/StandInActivity;");
    // The argument must be a jlong: it travels through "..." unconverted, and the "J" in the
    // signature makes the JVM read 64 bits.
    const engine::JavaLocalRef<jobject> made(
        env, env->CallStaticObjectMethod(type, start, jlong{answerDelayMillis}));
    CheckNoException("starting the stand-in");
    activity = env->NewGlobalRef(made.Get());
}

StandIn::~StandIn()
{
    // The player class lets go of its activity while both global references still stand.
    Stop(env);
    env->DeleteGlobalRef(activity);
    env->DeleteGlobalRef(type);
}

engine::JavaHostSettings StandIn::Settings()
{
    engine::JavaHostSettings settings;
    settings.playerClass = PLAYER_CLASS;
    settings.activityField = "currentActivity";
    // A field's type descriptor wraps the class name in "L" and ";", giving
    // "Lgridlight/standin/StandInActivity;". Stop spells out the same field name and type, so they
    // must change together.
    settings.activityType = std::string("L") + ACTIVITY_CLASS + ";";
    settings.callbackClass = "gridlight.host.GameCallbacks";
    return settings;
}

// The field is static in Java, so this clears whatever activity it holds, whichever StandIn is at
// hand.
void StandIn::Stop(JNIEnv* env)
{
    const engine::JavaLocalRef<jclass> player(env, env->FindClass(PLAYER_CLASS));
    const jfieldID field =
        env->GetStaticFieldID(player.Get(), "currentActivity", "Lgridlight/standin/StandInActivity;");
    env->SetStaticObjectField(player.Get(), field, nullptr);
}

void StandIn::ThrowFrom(const std::string& method)
{
    const engine::JavaLocalRef<jstring> name(env, env->NewStringUTF(method.c_str()));
    env->CallVoidMethod(activity, env->GetMethodID(type, "throwFrom", "(Ljava/lang/String;)V"), name.Get());
    CheckNoException("throwFrom");
}

std::string StandIn::Calls()
{
    const engine::JavaLocalRef<jstring> text(
        env, static_cast<jstring>(
                 env->CallObjectMethod(activity, env->GetMethodID(type, "calls", "()Ljava/lang/String;"))));
    // Checked before the text is read, since JNI allows few calls while an exception is pending.
    CheckNoException("calls");
    return engine::Utf8FromJava(env, text.Get());
}

int StandIn::CallCount()
{
    return IntResult("callCount");
}

bool StandIn::AwaitAnswers(long timeoutMillis)
{
    const jboolean done = env->CallBooleanMethod(activity, env->GetMethodID(type, "awaitAnswers", "(J)Z"),
                                                 jlong{timeoutMillis});
    CheckNoException("awaitAnswers");
    return done == JNI_TRUE;
}

int StandIn::AnswersTaken()
{
    return IntResult("answersTaken");
}

int StandIn::AnswersRefused()
{
    return IntResult("answersRefused");
}

bool StandIn::AnsweredOnCallingThread()
{
    return BoolResult("answeredOnCallingThread");
}

// The name serves both as the Java method to look up and as the label of a failure. The method
// must take no arguments and return int, or the lookup fails.
jint StandIn::IntResult(const char* method)
{
    const jint value = env->CallIntMethod(activity, env->GetMethodID(type, method, "()I"));
    CheckNoException(method);
    return value;
}

bool StandIn::BoolResult(const char* method)
{
    const jboolean value = env->CallBooleanMethod(activity, env->GetMethodID(type, method, "()Z"));
    CheckNoException(method);
    return value == JNI_TRUE;
}

// ADD_FAILURE records the failure and lets the caller go on; unlike FAIL, it also works beneath
// functions that return a value.
void StandIn::CheckNoException(const char* what)
{
    if (env->ExceptionCheck()) {
        ADD_FAILURE() << what << ": " << engine::TakeJavaException(env);
    }
}

} // namespace jnitest

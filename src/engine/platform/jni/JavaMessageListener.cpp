/*
 * Routes calls of a static Java method into a C++ handler. Listening registers the native function
 * on the callback class and stores the listener's address in the class's static long field; each
 * send reads that field back and passes its message to the listener found there. Both the field
 * and the handler call are guarded by the class's monitor, so stopping waits for a send in
 * progress on another thread before the listener can go away. Zero in the field means nobody
 * listens.
 */
#include "engine/platform/jni/JavaMessageListener.h"

#include "engine/platform/jni/JavaLocalRef.h"
#include "engine/platform/jni/JavaText.h"
#include "engine/platform/jni/JavaThread.h"

#include <cstdint>

namespace engine {

namespace {

constexpr const char* SEND_NAME = "send";
constexpr const char* SEND_SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z";
constexpr const char* RECEIVER_FIELD = "receiver";

jlong HandleOf(const JavaMessageListener* listener)
{
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(listener));
}

// A missing receiver field throws NoSuchFieldError back to the sender.
jboolean JNICALL Send(JNIEnv* env, jclass type, jstring objectName, jstring methodName, jstring argument)
{
    // The argument may be null and then reads as empty text; a message without an object or method
    // name is refused.
    if (!objectName || !methodName) {
        return JNI_FALSE;
    }
    // The strings are copied before the monitor is taken, so it is held only for the lookup and
    // the handler.
    JavaMessage message{Utf8FromJava(env, objectName), Utf8FromJava(env, methodName),
                        Utf8FromJava(env, argument)};
    const jfieldID field = env->GetStaticFieldID(type, RECEIVER_FIELD, "J");
    if (!field || env->MonitorEnter(type) != JNI_OK) {
        return JNI_FALSE;
    }
    const jlong handle = env->GetStaticLongField(type, field);
    const auto* listener = reinterpret_cast<const JavaMessageListener*>(static_cast<std::intptr_t>(handle));
    // Receive runs with the monitor still held, which keeps the listener alive until the handler
    // returns. It lets no C++ exception out, so the MonitorExit below is always reached.
    const bool taken = listener && listener->Receive(std::move(message));
    env->MonitorExit(type);
    return taken ? JNI_TRUE : JNI_FALSE;
}

} // namespace

JavaMessageListener::JavaMessageListener(JavaVM* vm) : vm(vm) {}

JavaMessageListener::~JavaMessageListener()
{
    Stop();
}

bool JavaMessageListener::Listen(const std::string& callbackClass, Handler newHandler, std::string& outError)
{
    // Any earlier binding is dropped first, so a failed Listen leaves this object not listening.
    Stop();
    JNIEnv* env = JavaEnvOnThisThread(vm, outError);
    if (!env) {
        return false;
    }
    const std::string name = JniClassName(callbackClass);
    const JavaLocalRef<jclass> type(env, env->FindClass(name.c_str()));
    if (!type) {
        env->ExceptionClear();
        outError = "no Java class " + name;
        return false;
    }
    const jfieldID field = env->GetStaticFieldID(type.Get(), RECEIVER_FIELD, "J");
    if (!field) {
        env->ExceptionClear();
        outError = "no static long " + std::string(RECEIVER_FIELD) + " in " + name;
        return false;
    }
    const JNINativeMethod send{const_cast<char*>(SEND_NAME), const_cast<char*>(SEND_SIGNATURE),
                               reinterpret_cast<void*>(&Send)};
    if (env->RegisterNatives(type.Get(), &send, 1) != JNI_OK) {
        env->ExceptionClear();
        outError = "no native method boolean send(String, String, String) in " + name;
        return false;
    }
    // The handler is in place before the field is set, because a send on another thread may arrive
    // as soon as the monitor is released.
    handler = std::move(newHandler);
    // The local reference ends with this call; the global one keeps the class usable until Stop.
    boundClass = static_cast<jclass>(env->NewGlobalRef(type.Get()));
    env->MonitorEnter(boundClass);
    env->SetStaticLongField(boundClass, field, HandleOf(this));
    env->MonitorExit(boundClass);
    return true;
}

bool JavaMessageListener::Receive(JavaMessage message) const
{
    // Nothing may be thrown back into the Java frames that called us.
    try {
        handler(std::move(message));
        return true;
    } catch (...) {
        return false;
    }
}

void JavaMessageListener::Stop()
{
    if (!boundClass) {
        return;
    }
    std::string error;
    if (JNIEnv* env = JavaEnvOnThisThread(vm, error)) {
        const jfieldID field = env->GetStaticFieldID(boundClass, RECEIVER_FIELD, "J");
        env->MonitorEnter(boundClass);
        // A later listener may have put its own address here; clearing it then would cut that one
        // off.
        if (env->GetStaticLongField(boundClass, field) == HandleOf(this)) {
            env->SetStaticLongField(boundClass, field, 0);
        }
        env->MonitorExit(boundClass);
        env->DeleteGlobalRef(boundClass);
    }
    boundClass = nullptr;
}

} // namespace engine

/*
 * Joins the game's host interface to the engine's JNI classes: calls go out through activity,
 * answers come in through listener. Connect repacks each Java message into the game's own form, so
 * its receiver needs no JNI type.
 */
#include "game/services/jni/JniHostActivity.h"

#include "engine/core/Log.h"

JniHostActivity::JniHostActivity(JavaVM* vm, engine::JavaHostSettings settings)
    : activity(vm, settings), callbackClass(settings.callbackClass), listener(vm)
{
}

void JniHostActivity::Connect(PostCallback post)
{
    std::string error;
    const bool isListening = listener.Listen(
        callbackClass,
        [post = std::move(post)](engine::JavaMessage message) {
            post({std::move(message.objectName), std::move(message.methodName), std::move(message.argument)});
        },
        error);
    if (!isListening) {
        engine::Debug::LogError("Host callbacks cannot arrive: " + error);
    }
}

bool JniHostActivity::CallMethod(const std::string& method, std::string& outError)
{
    return activity.CallVoidMethod(method, outError);
}

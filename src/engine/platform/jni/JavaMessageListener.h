#pragma once

#include "engine/platform/jni/JavaHostSettings.h"

#include <jni.h>

#include <functional>
#include <string>

namespace engine {

// One message from the Java side: the scene object, its method and a text argument (empty for none).
struct JavaMessage
{
    std::string objectName;
    std::string methodName;
    std::string argument;
};

// Binds the callback class's native send method to a handler while it listens, so that Java code on
// any thread can reach the game. The handler runs on the sending Java thread and must only queue the
// message (the game delivers it on its main thread). The class's own monitor guards the binding: a
// send either finishes before the listener stops or finds nobody and answers false.
class JavaMessageListener
{
public:
    using Handler = std::function<void(JavaMessage)>;

    explicit JavaMessageListener(JavaVM* vm);
    ~JavaMessageListener(); // stops listening; the JVM must still run
    JavaMessageListener(const JavaMessageListener&) = delete;
    JavaMessageListener& operator=(const JavaMessageListener&) = delete;

    // From now on the callback class's send reaches handler; a listener made later takes over. False
    // with the reason when the class or its members are missing.
    bool Listen(const std::string& callbackClass, Handler handler, std::string& outError);

    // Called by the native method, under the class's monitor.
    bool Receive(JavaMessage message) const;

private:
    void Stop();

    JavaVM* vm;
    jclass boundClass = nullptr; // global reference while listening
    Handler handler;
};

} // namespace engine

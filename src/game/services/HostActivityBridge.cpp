/*
 * Carries calls to the host and brings its callbacks back. A call goes straight through, while
 * answers land in a locked inbox that LateFrame empties into the receivers on the named object.
 * The static functions work on the running engine's bridge.
 */
#include "game/services/HostActivityBridge.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostCallbackReceiver.h"

HostActivityBridge::HostActivityBridge()
{
    // A null host selects the desktop one, so Host() has an object to return from the start.
    SetHost(nullptr);
}

bool HostActivityBridge::Call(const std::string& method)
{
    std::string error;
    if (Current().CallMethod(method, error)) {
        return true;
    }
    engine::Debug::LogError("Host activity call " + method + " failed: " + error);
    return false;
}

void HostActivityBridge::Install(std::unique_ptr<HostActivity> host)
{
    engine::Engine::Current().System<HostActivityBridge>().SetHost(std::move(host));
}

HostActivity& HostActivityBridge::Current()
{
    return engine::Engine::Current().System<HostActivityBridge>().Host();
}

void HostActivityBridge::SetHost(std::unique_ptr<HostActivity> newHost)
{
    host = newHost ? std::move(newHost) : std::make_unique<DesktopHostActivity>();
    // The function captures this bridge, so a host must not post after the bridge is gone.
    // Messages queued by a former host stay in the inbox.
    host->Connect([this](HostMessage message) { Post(std::move(message)); });
}

void HostActivityBridge::Post(HostMessage message)
{
    const std::lock_guard<std::mutex> lock(inboxMutex);
    inbox.push_back(std::move(message));
}

void HostActivityBridge::LateFrame()
{
    // The host goes first, so an answer it posts now is delivered in this same frame.
    host->Update();
    DeliverPending();
}

void HostActivityBridge::DeliverPending()
{
    std::vector<HostMessage> due;
    {
        const std::lock_guard<std::mutex> lock(inboxMutex);
        // Delivery runs outside the lock: a receiver may cause a new Post, which would otherwise
        // lock the same mutex twice. Such a message waits for the next delivery.
        due.swap(inbox);
    }
    for (const HostMessage& message : due) {
        Deliver(message);
    }
}

void HostActivityBridge::Deliver(const HostMessage& message)
{
    engine::GameObject* target = engine::GameObject::Find(message.objectName);
    std::vector<HostCallbackReceiver*> receivers;
    if (target) {
        for (const auto& component : target->Components()) {
            if (auto* receiver = dynamic_cast<HostCallbackReceiver*>(component.get())) {
                // Receivers are gathered before any is called, so a callback that adds a component
                // does not disturb this walk.
                receivers.push_back(receiver);
            }
        }
    }
    if (receivers.empty()) {
        engine::Debug::LogError("Host callback " + message.methodName + " found no receiver on " +
                                message.objectName);
        return;
    }
    for (HostCallbackReceiver* receiver : receivers) {
        if (message.methodName == "InitCallBack") {
            receiver->InitCallBack(message.argument);
        } else if (message.methodName == "GameVideoCallBack") {
            receiver->GameVideoCallBack();
        } else {
            engine::Debug::LogError("Host callback " + message.methodName + " is not a method of " +
                                    message.objectName);
            // The name is unknown for every receiver alike, so one error line is enough.
            return;
        }
    }
}

#include "game/services/HostActivityBridge.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/DesktopHostActivity.h"
#include "game/services/HostCallbackReceiver.h"

HostActivityBridge::HostActivityBridge() : host(std::make_unique<DesktopHostActivity>()) {}

void HostActivityBridge::SetHost(std::unique_ptr<HostActivity> newHost)
{
    host = newHost ? std::move(newHost) : std::make_unique<DesktopHostActivity>();
}

void HostActivityBridge::Post(HostMessage message)
{
    const std::lock_guard<std::mutex> lock(inboxMutex);
    inbox.push_back(std::move(message));
}

void HostActivityBridge::LateFrame()
{
    host->Update();
    DeliverPending();
}

void HostActivityBridge::DeliverPending()
{
    std::vector<HostMessage> due;
    {
        const std::lock_guard<std::mutex> lock(inboxMutex);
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
            return;
        }
    }
}

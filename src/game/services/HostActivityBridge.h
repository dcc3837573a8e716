#pragma once

#include "engine/core/EngineSystem.h"
#include "game/services/HostActivity.h"
#include "game/services/HostMessage.h"

#include <memory>
#include <mutex>
#include <vector>

// Per engine: the host in use and the callbacks it has posted. Callbacks may be posted from any
// thread (a phone's host calls back on its own thread); they are delivered once a frame on the main
// thread, after LateUpdate, to the scene objects they name.
class HostActivityBridge : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = engine::SystemSlot::SERVICES;

    HostActivityBridge();

    void SetHost(std::unique_ptr<HostActivity> newHost);
    HostActivity& Host() { return *host; }

    // Queues a callback for delivery at the end of this frame's game work.
    void Post(HostMessage message);
    // Delivers every queued callback now; each one that finds no receiver is one error line.
    void DeliverPending();

    void LateFrame() override;

private:
    void Deliver(const HostMessage& message);

    std::unique_ptr<HostActivity> host;
    std::mutex inboxMutex;
    std::vector<HostMessage> inbox;
};

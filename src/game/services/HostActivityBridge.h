#pragma once

#include "engine/core/EngineSystem.h"
#include "game/services/HostActivity.h"
#include "game/services/HostMessage.h"

#include <memory>
#include <mutex>
#include <vector>

// Per engine: the host in use and the callbacks it has posted. Callbacks may be posted from any
// thread (a phone's host calls back on its own thread); they are delivered once a frame on the main
// thread, after LateUpdate, to the scene objects they name. Until a host is installed the desktop
// stand-in serves.
class HostActivityBridge : public engine::EngineSystem
{
public:
    static constexpr engine::SystemSlot SLOT = engine::SystemSlot::SERVICES;

    HostActivityBridge();

    // The game's way to call the host: true when the call went through. A failed call writes one error
    // line; its caller ends its step there, so what it did before the call stays done.
    static bool Call(const std::string& method);
    // Replaces the running engine's host; null puts the desktop stand-in back.
    static void Install(std::unique_ptr<HostActivity> host);
    // The running engine's host.
    static HostActivity& Current();

    void SetHost(std::unique_ptr<HostActivity> newHost);
    HostActivity& Host() { return *host; }

    // Queues a callback for delivery at the end of this frame's game work; any thread.
    void Post(HostMessage message);
    // Delivers every queued callback now; each one that finds no receiver is one error line.
    void DeliverPending();

    void LateFrame() override;

private:
    void Deliver(const HostMessage& message);

    // Declared before the host, so a host that posts from another thread is gone before the inbox.
    std::mutex inboxMutex;
    std::vector<HostMessage> inbox;
    std::unique_ptr<HostActivity> host;
};

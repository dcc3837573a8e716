/*
 * Forwards the static calls to the host that the running engine's bridge owns, so a reference from
 * Current holds only until the next Install replaces and destroys that host.
 */
#include "game/services/HostActivity.h"

#include "engine/core/Engine.h"
#include "game/services/HostActivityBridge.h"

bool HostActivity::Call(const std::string& method)
{
    if (Current().CallMethod(method)) {
        return true;
    }
    engine::Debug::LogError("Host activity call " + method + " failed");
    return false;
}

void HostActivity::Install(std::unique_ptr<HostActivity> host)
{
    engine::Engine::Current().System<HostActivityBridge>().SetHost(std::move(host));
}

HostActivity& HostActivity::Current()
{
    return engine::Engine::Current().System<HostActivityBridge>().Host();
}

#pragma once

#include <memory>
#include <string>

// The host activity that the game runs inside on a phone: it shows adverts, the rewarded video, the
// customer-service page and the privacy policy when asked. Every method is called by name with no
// arguments and no result, and the game waits for no answer; the host answers "Init" and "GameVideo"
// later through callbacks (see HostCallbackReceiver), which the bridge delivers on the main thread.
//
// Methods: "Init", "OnPanelCha", "ChaPing", "GameVideo", "KeFu", "YinSi".
class HostActivity
{
public:
    virtual ~HostActivity() = default;

    // Calls the named method of the host. False when the call failed (no host, no such method); a
    // form that holds handles on the host releases them before it returns, whatever happened.
    virtual bool CallMethod(const std::string& method) = 0;
    // Once a frame on the main thread: post the callbacks that have come due to the bridge.
    virtual void Update() {}

    // The game's way to call the host: true when the call went through. A failed call writes one error
    // line; its caller ends its step there, so what it did before the call stays done.
    static bool Call(const std::string& method);
    // Replaces the running engine's host; the desktop stand-in is there until then.
    static void Install(std::unique_ptr<HostActivity> host);
    // The running engine's host.
    static HostActivity& Current();
};

#pragma once

#include "game/services/HostMessage.h"

#include <functional>
#include <string>

// The host activity that the game runs inside on a phone: it shows adverts, the rewarded video, the
// customer-service page and the privacy policy when asked. Every method is called by name with no
// arguments and no result, and the game waits for no answer; the host answers "Init" and "GameVideo"
// later by posting callbacks through the function it is given, which HostActivityBridge delivers on
// the main thread.
//
// Methods: "Init", "OnPanelCha", "ChaPing", "GameVideo", "KeFu", "YinSi".
class HostActivity
{
public:
    // Takes one callback for the scene object it names; callable from any thread.
    using PostCallback = std::function<void(HostMessage)>;

    virtual ~HostActivity() = default;

    // Given once by the bridge that takes this host, before any call; the host posts only through it.
    virtual void Connect(PostCallback post) = 0;
    // Calls the named method of the host. False with the reason in outError when the call failed (no
    // host, no such method, the method threw); a form that holds handles on the host releases them
    // before it returns, whatever happened.
    virtual bool CallMethod(const std::string& method, std::string& outError) = 0;
    // Once a frame on the main thread, before the posted callbacks are delivered.
    virtual void Update() {}
};

#pragma once

#include <string>

// A component that takes the host activity's callbacks. The bridge finds the receiver by the name of
// its active scene object and calls the method of that name on every receiver the object carries.
class HostCallbackReceiver
{
public:
    virtual ~HostCallbackReceiver() = default;

    // The answer to "Init": "0" or "1".
    virtual void InitCallBack(const std::string& result) = 0;
    // The rewarded video has been watched.
    virtual void GameVideoCallBack() = 0;
};

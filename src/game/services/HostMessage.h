#pragma once

#include <string>

// One callback from the host: the scene object to deliver it to, the method, and its text argument
// (empty for methods that take none).
struct HostMessage
{
    std::string objectName;
    std::string methodName;
    std::string argument;
};

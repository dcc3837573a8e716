#pragma once

#include <optional>
#include <string>

// The name of the scene the loading scene is to load. The menu's Race button sets it just before it
// loads "loadGame"; it keeps its value for the rest of the run.
class LoadName
{
public:
    static std::optional<std::string> LoadNameing; // none until the first Race press
};

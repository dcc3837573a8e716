#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file of at most maxBytes. A path that does not exist, a folder, a file that cannot be
// read, or one longer than maxBytes (a device such as /dev/zero never ends) gives none, with outWhy
// saying which in words that follow the path ("is a folder, not a file").
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& outWhy);

} // namespace engine

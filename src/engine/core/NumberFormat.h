#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A whole number with invariant group separators and no decimals: 1500000 -> "1,500,000".
std::string FormatN0(std::int64_t value);

} // namespace engine

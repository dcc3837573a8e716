#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text);

// The text in a form that is UTF-8 and fits on one line: well-formed characters stay as they are, a
// backslash becomes "\\", and every other byte (control characters and bytes that are not UTF-8)
// becomes "\xNN".
std::string EscapeText(std::string_view text);

} // namespace engine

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

// EscapeText of a text from outside, cut after at most maxBytes of escaped form (never inside a
// character or an escape) and then marked with "...", so a message quoting it stays short.
std::string ShortText(std::string_view text, std::size_t maxBytes = 60);

} // namespace engine

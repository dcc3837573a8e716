#include "engine/core/TextEscape.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the well-formed UTF-8 character at the start of text, or 0 when there is none.
std::size_t CharacterLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

namespace {

// Appends one character of text (or one stray byte) in its escaped form; returns the bytes it took.
std::size_t AppendEscaped(std::string_view text, std::string& escaped)
{
    static const char* HEX = "0123456789ABCDEF";
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const std::size_t length = CharacterLength(text);
    if (lead == '\\') {
        escaped += "\\\\";
    } else if (length == 0 || lead < 0x20 || lead == 0x7F) {
        escaped += "\\x";
        escaped += HEX[lead >> 4];
        escaped += HEX[lead & 0xF];
    } else {
        escaped.append(text.substr(0, length));
    }
    return length == 0 ? 1 : length;
}

} // namespace

std::string EscapeText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        text.remove_prefix(AppendEscaped(text, escaped));
    }
    return escaped;
}

std::string ShortText(std::string_view text, std::size_t maxBytes)
{
    std::string shown;
    while (!text.empty()) {
        std::string next;
        const std::size_t taken = AppendEscaped(text, next);
        if (shown.size() + next.size() > maxBytes) {
            return shown + "...";
        }
        shown += next;
        text.remove_prefix(taken);
    }
    return shown;
}

} // namespace engine

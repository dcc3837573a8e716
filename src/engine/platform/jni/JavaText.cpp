/*
 * Turns Java strings, exceptions and class names into C++ text. Strings are copied out as UTF-16
 * units and encoded to standard UTF-8 here, joining surrogate pairs and replacing lone halves, so
 * the output holds no encoded surrogates. Exception descriptions use the same conversion on the
 * result of toString.
 */
#include "engine/platform/jni/JavaText.h"

#include "engine/platform/jni/JavaLocalRef.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsHighSurrogate(jchar unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(jchar unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first byte carries the length mark and the top bits, each later byte six more bits. For
// example 0xE9 takes two bytes: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8FromUtf16(const std::vector<jchar>& units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // Each half carries ten bits above 0x10000. For example D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            // The low half is used up here; without this step it would be read again as a lone
            // half.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, REPLACEMENT); // a lone half of a pair
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace

std::string Utf8FromJava(JNIEnv* env, jstring text)
{
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    return Utf8FromUtf16(units);
}

std::string TakeJavaException(JNIEnv* env)
{
    const JavaLocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    if (!thrown) {
        return {};
    }
    // The exception is cleared only once a reference to it is held, and before the lookups below,
    // which may not run while it is pending.
    env->ExceptionClear();
    const std::string unknown = "a Java exception";
    const JavaLocalRef<jclass> type(env, env->GetObjectClass(thrown.Get()));
    const jmethodID toString = env->GetMethodID(type.Get(), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return unknown;
    }
    const JavaLocalRef<jstring> text(env,
                                     static_cast<jstring>(env->CallObjectMethod(thrown.Get(), toString)));
    // toString is Java code and can throw too; that second exception is dropped so none stays
    // pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return unknown;
    }
    return text ? Utf8FromJava(env, text.Get()) : unknown;
}

std::string JniClassName(const std::string& name)
{
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    return slashed;
}

} // namespace engine

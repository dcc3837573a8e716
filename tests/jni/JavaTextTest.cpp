/*
 * Checks the conversion of Java strings from UTF-16 to UTF-8 and of class names to the slash form
 * JNI looks up. The string test runs on a JVM with its local references counted; the class name
 * test needs no JVM.
 */
#include "engine/platform/jni/JavaText.h"

#include "CountedJniTest.h"
#include "engine/platform/jni/JavaLocalRef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jnitest {

namespace {

struct TextCase
{
    std::vector<jchar> utf16;
    std::string utf8;
    const char* why;
};

using JavaText = CountedJniTest;

TEST_F(JavaText, JavaStringsReadAsUtf8)
{
    const std::vector<TextCase> cases = {
        {{'1'}, "1", "plain ASCII"},
        {{0x6FC0, 0x52B1, 0x89C6, 0x9891}, "激励视频", "Chinese in the basic plane"},
        {{'a', 0x0000, 'b'}, std::string("a\0b", 3), "NUL is one byte, not JNI's two"},
        {{0xD83C, 0xDFC1}, "\xF0\x9F\x8F\x81", "a surrogate pair is one four-byte character"},
        {{0xD83C, 'x'}, "\xEF\xBF\xBDx", "a lone half of a pair becomes the replacement character"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Given back at the end of each pass, so the strings don't pile up in the frame. NewString
        // takes a length, so the inner NUL doesn't end the text.
        const engine::JavaLocalRef<jstring> text(
            env, env->NewString(c.utf16.data(), static_cast<jsize>(c.utf16.size())));
        EXPECT_EQ(engine::Utf8FromJava(env, text.Get()), c.utf8);
    }
    EXPECT_EQ(engine::Utf8FromJava(env, nullptr), "");
}

TEST(JavaClassName, TakesDotsOrSlashes)
{
    EXPECT_EQ(engine::JniClassName("gridlight.host.GameCallbacks"), "gridlight/host/GameCallbacks");
    EXPECT_EQ(engine::JniClassName("gridlight/host/GameCallbacks"), "gridlight/host/GameCallbacks");
}

} // namespace

} // namespace jnitest

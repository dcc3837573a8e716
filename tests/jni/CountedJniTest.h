#pragma once

#include "LocalRefCounter.h"
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <optional>

namespace jnitest {

// A test on the JVM with its thread's local references counted from start to end: it fails when a frame
// held more references than its capacity without asking for more, whether or not the JVM complained.
class CountedJniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env = TestEnv();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        refs.emplace(env);
    }
    void TearDown() override
    {
        if (refs) {
            EXPECT_EQ(refs->WorstOverCapacity(), 0)
                << "a local frame held more references than its capacity; ask for room with "
                   "EnsureLocalCapacity or PushLocalFrame, or delete them as they go";
            refs.reset();
        }
    }

    JNIEnv* env = nullptr;
    std::optional<LocalRefCounter> refs;
};

} // namespace jnitest

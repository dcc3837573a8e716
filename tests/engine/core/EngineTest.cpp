/*
 * Creates and ends engines in different orders and checks that Engine::Current() follows the
 * newest one still alive, with none current once all are gone.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Engine, TheNewestLiveEngineIsCurrentWhateverOrderTheyEnd)
{
    EXPECT_FALSE(engine::Engine::HasCurrent());
    auto first = std::make_unique<engine::Engine>();
    auto second = std::make_unique<engine::Engine>();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    first.reset();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    second.reset();
    EXPECT_FALSE(engine::Engine::HasCurrent()) << "no pointer to an ended engine is left behind";

    auto outer = std::make_unique<engine::Engine>();
    auto inner = std::make_unique<engine::Engine>();
    // Ending the newest engine has to hand the role back to the older one, not leave it empty.
    inner.reset();
    EXPECT_EQ(&engine::Engine::Current(), outer.get());
}

} // namespace

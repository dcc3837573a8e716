/*
 * Writes three lines through the static Debug calls, which take no engine and land in the log of
 * the one made here. The captured lines, the counters and the file must then agree on order, level
 * and text.
 */
#include "engine/Engine.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

TEST(Log, LinesAreCapturedInOrderAndWrittenToTheFileSink)
{
    TempFolder folder;
    engine::Engine engine;
    engine.log.SetEchoErrors(false);
    ASSERT_TRUE(engine.log.OpenFile(folder / "game.log"));
    engine::Debug::Log("Race started");
    engine::Debug::LogError("No such car");
    engine::Debug::Log("Race started");

    ASSERT_EQ(engine.log.Lines().size(), 3u);
    EXPECT_EQ(engine.log.Lines()[1].level, engine::LogLevel::ERROR);
    EXPECT_EQ(engine.log.Count("Race started"), 2);
    EXPECT_FALSE(engine.log.Contains("Race")) << "lines match whole";
    EXPECT_EQ(engine.log.ErrorCount(), 1) << "information lines are not errors";
    // Unlike Contains, ErrorCount with a text matches part of a line: "car" is found inside "No
    // such car".
    EXPECT_EQ(engine.log.ErrorCount("car"), 1);
    EXPECT_EQ(engine.log.ErrorCount("Race"), 0);
    EXPECT_EQ(TempFolder::Read(folder / "game.log"),
              "[info] Race started\n[error] No such car\n[info] Race started\n")
        << "each line is on disk as soon as it is written";
}

} // namespace
} // namespace enginetest

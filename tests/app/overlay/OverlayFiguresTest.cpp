/*
 * Checks two pieces of the overlay that need no window or engine: the switch list that Parse
 * reads, and the ring of frame times that FrameGraph keeps.
 */
#include "app/OverlaySwitches.h"
#include "app/overlay/FrameGraph.h"

#include <gtest/gtest.h>

namespace {

TEST(OverlaySwitches, ListNamesTheMarksTheOverlayOpensWith)
{
    struct Case
    {
        const char* list;
        bool triggers, path, grid, wheels;
        const char* why;
    };
    const Case cases[] = {
        {"panel", false, false, false, false, "the panel alone"},
        {"grid,wheels", false, false, true, true, "only the marks named"},
        {"all", true, true, true, true, "every mark"},
        {"triggers,path,", true, true, false, false, "a trailing comma ends the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        const auto switches = app::OverlaySwitches::Parse(c.list, error);
        ASSERT_TRUE(switches) << error;
        EXPECT_TRUE(switches->isOpen);
        EXPECT_EQ(switches->showsTriggers, c.triggers);
        EXPECT_EQ(switches->showsAiPath, c.path);
        EXPECT_EQ(switches->showsGridSlots, c.grid);
        EXPECT_EQ(switches->showsWheelRays, c.wheels);
    }
    std::string error;
    // An empty name between two commas is an error, unlike the end left by a trailing comma, and
    // the message quotes it as ''.
    EXPECT_FALSE(app::OverlaySwitches::Parse("grid,,path", error));
    EXPECT_EQ(error, "knows no '' (panel, triggers, path, grid, wheels or all)");
}

TEST(FrameGraph, FpsCountsTheNewestSecondAndTheGraphWrapsOldestFirst)
{
    app::FrameGraph graph;
    EXPECT_EQ(graph.Fps(), 0.0f);
    for (int i = 0; i < app::FrameGraph::LENGTH; ++i) {
        graph.Add(10.0f);
    }
    // Sixty frames of 20 ms make 1.2 s, more than the second Fps looks at, so no 10 ms frame
    // counts: 1000 / 20 = 50. The checks below also need LENGTH to be above 60, so that a 10 ms
    // frame is still the oldest.
    for (int i = 0; i < 60; ++i) {
        graph.Add(20.0f);
    }
    EXPECT_NEAR(graph.Fps(), 50.0f, 0.01f) << "the last second held fifty 20 ms frames";
    EXPECT_EQ(graph.MaxMs(), 20.0f);
    EXPECT_EQ(graph.Count(), app::FrameGraph::LENGTH);
    EXPECT_EQ(graph.Values()[graph.Offset()], 10.0f) << "the oldest kept frame";
    // The newest value sits just before the oldest in the ring, hence the wrap by Count.
    EXPECT_EQ(graph.Values()[(graph.Offset() + graph.Count() - 1) % graph.Count()], 20.0f);
    EXPECT_EQ(graph.LastMs(), 20.0f);
}

} // namespace

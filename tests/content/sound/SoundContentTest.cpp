/*
 * Checks that the two registered sound effects have a plausible length, level and ending, by
 * scanning their samples.
 */
#include "content/Scenes.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(SoundContent, RegistersShortAudibleUnclippedEffects)
{
    engine::Engine engine;
    content::RegisterSoundContent(engine);
    struct Case
    {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    for (const Case& c : {Case{"nos", 0.3, 2.0}, Case{"click", 0.005, 0.2}}) {
        SCOPED_TRACE(c.name);
        const auto clip = engine.audio.FindClip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GE(clip->Length(), c.minSeconds);
        EXPECT_LE(clip->Length(), c.maxSeconds);
        float peak = 0.0f;
        for (float sample : clip->samples) {
            // Needed before the maximum: std::max(peak, NaN) returns peak, so a NaN sample would
            // otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::fabs(sample));
        }
        EXPECT_GT(peak, 0.2f) << "audible";
        EXPECT_LE(peak, 1.0f) << "within the sample range";
        // A last sample far from zero would make the output jump to silence, which is heard as a
        // click.
        EXPECT_LT(std::fabs(clip->samples.back()), 0.05f) << "ends without a click of its own";
    }
}

} // namespace

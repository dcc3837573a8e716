/*
 * Checks how SoundSpace::Place turns a listener's pose and a sound's position and velocity into a
 * mix. The first test keeps the listener fixed and moves the sound; the second turns the listener.
 * Pan, ear delay and Doppler expectations are built from the class's own constants, while the
 * distance curve is pinned by plain numbers.
 */
#include "engine/audio/SoundSpace.h"

#include <gtest/gtest.h>

namespace {

using engine::SoundSpace;

TEST(SoundSpace, SourcesAreQuieterFarOffPannedAndDelayedToTheirSideAndShiftedAsTheyCloseOrOpen)
{
    engine::ListenerPose listener; // at the origin, looking along +Z, right along +X
    const float side = SoundSpace::PAN_WIDTH;
    // The speed is scaled before it enters the Doppler formula, 343 / (343 - speed) with sound at
    // 343 m/s. Closing makes the divisor smaller and the pitch rise above 1.
    const float closing = 40.0f * SoundSpace::DOPPLER_SCALE;
    const float ear = SoundSpace::EAR_DELAY;
    struct Case
    {
        glm::vec3 position;
        glm::vec3 velocity;
        float volume;
        float pan;
        float pitch;
        float earDelay; // s the left ear hears it after the right
        const char* why;
    };
    // Volume is 6 m over the distance, capped at 1: 6 / 60 = 0.1, 6 / 20 = 0.3, 6 / 30 = 0.2, and
    // 3 m stays at full. At 400 m the rule alone would give 0.015, which the tolerance rejects, so
    // hearing has to end before that.
    const Case cases[] = {
        {{0, 0, 3}, {0, 0, 0}, 1.0f, 0.0f, 1.0f, 0.0f, "just ahead: full and in the middle"},
        {{0, 0, 60}, {0, 0, 0}, 0.1f, 0.0f, 1.0f, 0.0f, "ten times the reference distance: a tenth"},
        {{20, 0, 0}, {0, 0, 0}, 0.3f, side, 1.0f, ear, "to the right"},
        {{-20, 0, 0}, {0, 0, 0}, 0.3f, -side, 1.0f, -ear, "to the left"},
        {{3, 0, 0},
         {0, 0, 0},
         1.0f,
         side,
         1.0f,
         ear,
         "a car going by three metres away: on its side all the way"},
        {{0, 0, 400}, {0, 0, 0}, 0.0f, 0.0f, 1.0f, 0.0f, "beyond hearing"},
        {{0, 0, 30}, {0, 0, -40}, 0.2f, 0.0f, 343.0f / (343.0f - closing), 0.0f, "closing at 40 m/s: higher"},
        {{0, 0, 30}, {0, 0, 40}, 0.2f, 0.0f, 343.0f / (343.0f + closing), 0.0f, "opening at 40 m/s: lower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::PlacedSound sound;
        sound.position = c.position;
        sound.velocity = c.velocity;
        const engine::VoiceMix mix = SoundSpace::Place(listener, sound);
        EXPECT_NEAR(mix.volume, c.volume, 1e-3f);
        EXPECT_NEAR(mix.pan, c.pan, 1e-3f);
        EXPECT_NEAR(mix.pitch, c.pitch, 1e-3f);
        // Delays are tiny, so they need a tighter tolerance: 1e-3 s would already be 48 frames at
        // 48 kHz.
        EXPECT_NEAR(mix.earDelay, c.earDelay, 1e-6f);
    }
}

TEST(SoundSpace, TheListenersOwnTurnDecidesTheSide)
{
    engine::ListenerPose listener;
    listener.position = {100, 0, 0};
    listener.forward = {1, 0, 0}; // looking along +X: its right is -Z
    // Forward and right are separate fields and have to be turned together. The sound's offset (0,
    // 0, -20) along this right gives +20, so it must pan right.
    listener.right = {0, 0, -1};
    engine::PlacedSound sound;
    sound.position = {100, 0, -20};
    EXPECT_NEAR(SoundSpace::Place(listener, sound).pan, SoundSpace::PAN_WIDTH, 1e-3f);
    engine::PlacedSound behind;
    // Both sounds are 20 m away on the line of sight, so only front or back can explain a
    // difference in brightness.
    behind.position = {80, 0, 0};
    engine::PlacedSound ahead;
    ahead.position = {120, 0, 0};
    EXPECT_LT(SoundSpace::Place(listener, behind).brightness, SoundSpace::Place(listener, ahead).brightness)
        << "behind sounds duller";
}

} // namespace

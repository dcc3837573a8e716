/*
 * Checks that a replay survives being encoded to bytes and decoded again, that the bytes stay
 * small, and that unusable bytes are refused with a reason. SampleReplay builds the input for
 * these tests from the step number alone, so each run encodes the same race. Decode gets the
 * physics version the caller runs and fills its last argument with the reason when it returns
 * nothing.
 */
#include "game/data/ReplayFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::uint32_t PHYSICS = 10324;

// A race's worth of the inputs a player makes: pedals held for long stretches, steering keys, a stick's
// odd values, the nitro and the one-step asks.
Replay SampleReplay(int steps)
{
    Replay replay;
    replay.physicsVersion = PHYSICS;
    replay.random = {0xDEADBEEFCAFEull, 17};
    replay.levelIndex = 47;
    replay.totalLaps = 3;
    replay.trackNumber = 7;
    replay.difficulty = 19;
    replay.opponentCars = 10;
    replay.carId = 9;
    replay.avatarId = 4;
    replay.challenge = 2;
    replay.steeringSensitivity = 135;
    replay.raceHundredths = 23456;
    replay.place = 3;
    replay.releaseStep = 201;
    for (int i = 0; i < steps; ++i) {
        engine::VehicleInput input;
        // Pedals change in blocks of 200 steps: four on the throttle, then one on the brake, so
        // steps 800 to 999 brake.
        input.throttle = (i / 200) % 5 == 4 ? 0.0f : 1.0f;
        input.brake = (i / 200) % 5 == 4 ? 1.0f : 0.0f;
        // The remainder is 0, 1 or 2, so a steering key reads -1, 0 or 1 for 37 steps at a time.
        input.steer = (i / 37) % 3 - 1.0f;
        input.isSteerDigital = (i / 500) % 2 == 0;
        // Every second block of 500 steps replaces the key value with a sine up to 0.7, whose
        // values hardly repeat and so are harder to pack than held keys.
        if (!input.isSteerDigital) {
            input.steer = std::sin(static_cast<float>(i) * 0.05f) * 0.7f;
        }
        input.isNitroOn = (i / 300) % 4 == 1;
        input.isResetAsked = i % 997 == 5;
        input.isCameraAsked = i % 1499 == 3;
        replay.steps.push_back(input);
        if (i % Replay::POSE_PERIOD_STEPS == 0) {
            const float t = static_cast<float>(i) * 0.02f;
            replay.poses.push_back({glm::vec3(300.0f * std::cos(t * 0.1f), 2.0f + 0.1f * std::sin(t),
                                              -250.0f * std::sin(t * 0.1f)),
                                    glm::angleAxis(t * 0.1f, glm::vec3(0.0f, 1.0f, 0.0f))});
        }
        // A crossing every 40 steps and 50 to a round make 2000 steps, after which the first
        // number goes up: step 2040 gives {1, 1, 2040}.
        if (i % 40 == 0) {
            replay.crossings.push_back({i / 2000, (i / 40) % 50, i});
        }
    }
    return replay;
}

TEST(ReplayFile, EveryFieldAndEveryStepComesBackExactly)
{
    Replay replay = SampleReplay(9000);
    // Values a stick or a trigger gives, kept to the bit, and the smallest and largest numbers.
    replay.steps[10].steer = -0.0f;
    replay.steps[11].throttle = 0.33333334f;
    // The smallest positive float is lost by any encoding that rounds or flushes tiny values to
    // zero.
    replay.steps[12].handbrake = std::numeric_limits<float>::denorm_min();
    replay.steps[13].brake = std::numeric_limits<float>::max();
    replay.random.seed = std::numeric_limits<std::uint64_t>::max();
    replay.raceHundredths = -1;

    std::string why;
    const std::optional<Replay> back = ReplayFile::Decode(ReplayFile::Encode(replay), PHYSICS, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->random, replay.random);
    EXPECT_EQ(back->physicsVersion, replay.physicsVersion);
    const int fields[] = {replay.levelIndex,     replay.totalLaps,    replay.trackNumber,
                          replay.difficulty,     replay.opponentCars, replay.carId,
                          replay.avatarId,       replay.challenge,    replay.steeringSensitivity,
                          replay.raceHundredths, replay.place};
    const int backFields[] = {back->levelIndex,     back->totalLaps,    back->trackNumber,
                              back->difficulty,     back->opponentCars, back->carId,
                              back->avatarId,       back->challenge,    back->steeringSensitivity,
                              back->raceHundredths, back->place};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(backFields[i], fields[i]) << "field " << i;
    }
    // The sizes must agree before the loop indexes both lists, so a mismatch ends the test here.
    ASSERT_EQ(back->steps.size(), replay.steps.size());
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        const engine::VehicleInput& a = replay.steps[i];
        const engine::VehicleInput& b = back->steps[i];
        // -0.0f equals 0.0f in a float comparison, so the sign bit is compared separately to see
        // the value set at step 10.
        ASSERT_TRUE(a == b && std::signbit(a.steer) == std::signbit(b.steer)) << "step " << i;
    }
    EXPECT_EQ(back->crossings, replay.crossings);
    ASSERT_EQ(back->poses.size(), replay.poses.size());
    for (std::size_t i = 0; i < replay.poses.size(); ++i) {
        // Unlike the inputs, poses need only come back closely: here within 0.002 units of the
        // position.
        ASSERT_LT(glm::length(back->poses[i].position - replay.poses[i].position), 0.002f) << "pose " << i;
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between them, so 0.9999 allows about 1.6
        // degrees.
        ASSERT_GT(std::abs(glm::dot(back->poses[i].rotation, replay.poses[i].rotation)), 0.9999f)
            << "pose " << i;
    }
}

TEST(ReplayFile, AMinuteOfDrivingTakesFarLessThanTwentyKilobytes)
{
    // 50 steps a second for 60 seconds is 3000 steps, which leaves under 7 bytes a step, poses and
    // crossings included.
    const Replay minute = SampleReplay(60 * 50);
    const std::string bytes = ReplayFile::Encode(minute);
    EXPECT_LT(bytes.size(), 20u * 1024u) << bytes.size() << " bytes";
    Replay empty;
    std::string why;
    EXPECT_TRUE(ReplayFile::Decode(ReplayFile::Encode(empty), 0, why)) << "a race of no steps: " << why;
}

// Sets the physics version in a file's bytes and mends its checksum, as another build would write it.
std::string WithPhysicsVersion(std::string bytes, std::uint32_t version)
{
    // The bytes must decode under PHYSICS, because the result is dereferenced at once. The lambda
    // is there to give Decode a place for its reason.
    Replay replay = *[&] {
        std::string why;
        return ReplayFile::Decode(bytes, PHYSICS, why);
    }();
    replay.physicsVersion = version;
    return ReplayFile::Encode(replay);
}

TEST(ReplayFile, AFileThatCannotBeRunIsRefusedSayingWhy)
{
    const std::string good = ReplayFile::Encode(SampleReplay(3000));
    const auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        // Flipping one bit guarantees that the byte differs from the original, whatever it held.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    struct Case
    {
        std::string bytes;
        const char* reason;
        const char* why;
    };
    // The reasons also fix the order of the checks. A shortened file reads as truncated rather
    // than damaged, so its length is judged before its checksum. A version changed without its
    // checksum reads as damaged, so the checksum comes before the version.
    const Case cases[] = {
        {"", "not a Gridlight replay", "an empty file"},
        {"PK\x03\x04 some archive of another kind entirely", "not a Gridlight replay", "a foreign file"},
        {good.substr(0, 6), "not a Gridlight replay", "cut inside the file's mark"},
        {good.substr(0, 12), "truncated", "cut inside the head"},
        {good.substr(0, good.size() / 2), "truncated", "cut in the middle"},
        {good.substr(0, good.size() - 1), "truncated", "its last byte missing"},
        {good + "x", "damaged", "a byte added at the end"},
        {flipped(20), "damaged", "a byte of the fields changed"},
        {flipped(good.size() / 2), "damaged", "a byte of the steps changed"},
        {flipped(good.size() - 1), "damaged", "a byte of the checksum changed"},
        {flipped(14), "damaged", "the physics version changed without the checksum"},
        {WithPhysicsVersion(good, PHYSICS + 1), "physics version 10325", "another build's physics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string why;
        EXPECT_FALSE(ReplayFile::Decode(c.bytes, PHYSICS, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace

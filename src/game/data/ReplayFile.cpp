/*
 * Packs a recorded race into a compact byte string and unpacks it again. Encode writes the values,
 * steps, poses and crossings into a body through Writer, then frames it with a magic, a format
 * version, the body's length and a checksum. Decode tests that frame first and then reads the body
 * through Reader in the order Encode wrote it. Much of the body is stored as differences from the
 * entry before, so it can be read only from the front. The Write and Read functions are pairs, and
 * a change to one needs the same change in the other.
 */
#include "game/data/ReplayFile.h"

#include "engine/core/Time.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr char MAGIC[] = "GLREPLAY";
constexpr std::size_t MAGIC_SIZE = 8;
constexpr std::size_t HEAD_SIZE = MAGIC_SIZE + 2 + 4; // magic, format version, length
constexpr std::size_t CRC_SIZE = 4;
constexpr float POSITION_UNIT = 0.001f;       // m: poses to the millimetre
constexpr float ROTATION_UNIT = 1e-4f;        // quaternion components to 1/10000
constexpr std::uint64_t MAX_COUNT = 1u << 24; // more steps, poses or crossings than any race has

// CRC-32 of the first count bytes, taken one byte at a time. The table is built once, on the first
// call, and holds the result of the eight single-bit steps for each byte value.
std::uint32_t Crc32(const std::string& bytes, std::size_t count)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            made[i] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

class Writer
{
public:
    std::string bytes;

    // Writes the low size bytes, lowest first, whatever the machine's own byte order: 0x0102 in
    // two bytes becomes 02 01.
    void Fixed(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    }
    // Seven bits to a byte, lowest group first, with the top bit set while more follow: 300
    // becomes AC 02. Values below 128 take one byte, which is why small differences pay off.
    void Var(std::uint64_t value)
    {
        while (value >= 0x80u) {
            bytes.push_back(static_cast<char>((value & 0x7Fu) | 0x80u));
            value >>= 7;
        }
        bytes.push_back(static_cast<char>(value));
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short in Var: 0, -1,
    // 1, -2 become 0, 1, 2, 3. Without it, -1 would take ten bytes.
    void Signed(std::int64_t value)
    {
        Var((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Float(float value)
    {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, sizeof raw);
        Fixed(raw, 4);
    }
};

// Reads from at up to end. A failed read sets isBad and returns 0, and nothing clears the flag
// again, so a caller can make many reads and check once, provided it discards the values when the
// flag is set. It keeps a reference to the bytes, which must outlive it.
class Reader
{
public:
    Reader(const std::string& bytes, std::size_t at, std::size_t end) : bytes(bytes), at(at), end(end) {}

    bool isBad = false;

    std::uint64_t Fixed(int size)
    {
        // at does not pass end, so this subtraction cannot wrap; comparing at + size with end
        // would be the riskier form.
        if (end - at < static_cast<std::size_t>(size)) {
            isBad = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
        }
        return value;
    }
    std::uint64_t Var()
    {
        std::uint64_t value = 0;
        // Ten groups of seven bits are enough for 64 bits. Running out of bytes, or a tenth byte
        // that still announces another, falls through to the failure below.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= end) {
                break;
            }
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            value |= static_cast<std::uint64_t>(byte & 0x7Fu) << shift;
            if ((byte & 0x80u) == 0) {
                return value;
            }
        }
        isBad = true;
        return 0;
    }
    std::int64_t Signed()
    {
        const std::uint64_t raw = Var();
        // Undoes the folding in Writer::Signed: the lowest bit becomes a mask of all zeros or all
        // ones, so 3 gives 1 ^ -1 = -2.
        return static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1u);
    }
    int Int()
    {
        const std::int64_t value = Signed();
        if (value < INT32_MIN || value > INT32_MAX) {
            isBad = true;
            return 0;
        }
        return static_cast<int>(value);
    }
    float Float()
    {
        const auto raw = static_cast<std::uint32_t>(Fixed(4));
        float value = 0.0f;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // Bounds a length before anyone loops or allocates by it, so a damaged count cannot ask for
    // billions of entries.
    std::size_t Count()
    {
        const std::uint64_t count = Var();
        if (count > MAX_COUNT) {
            isBad = true;
            return 0;
        }
        return static_cast<std::size_t>(count);
    }
    bool IsAtEnd() const { return at == end; }

private:
    const std::string& bytes;
    std::size_t at;
    std::size_t end;
};

// A pedal or the steering: the same as the step before, 0, 1, -1, or a value of its own.
enum FloatCode : std::uint8_t
{
    ZERO = 0,
    ONE = 1,
    MINUS_ONE = 2,
    OTHER = 3
};

void WriteFloatField(Writer& out, float value)
{
    // Negative zero equals 0.0f but has other bits, so it goes out as OTHER with its full value;
    // the ZERO code would bring it back as positive zero.
    if (value == 0.0f && !std::signbit(value)) {
        out.Fixed(ZERO, 1);
    } else if (value == 1.0f) {
        out.Fixed(ONE, 1);
    } else if (value == -1.0f) {
        out.Fixed(MINUS_ONE, 1);
    } else {
        out.Fixed(OTHER, 1);
        out.Float(value);
    }
}

float ReadFloatField(Reader& in)
{
    switch (in.Fixed(1)) {
    case ZERO:
        return 0.0f;
    case ONE:
        return 1.0f;
    case MINUS_ONE:
        return -1.0f;
    case OTHER:
        return in.Float();
    // A failed Fixed returns 0 and so lands in ZERO above, with isBad already set. This case
    // catches a byte that was read but is no code.
    default:
        in.isBad = true;
        return 0.0f;
    }
}

// Compares bits, not values: 0.0f and -0.0f count as different, and a NaN equals itself when its
// bits match. A field left out of the mask therefore comes back bit for bit.
bool Same(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A step as a mask byte: bits 0-3 say which of throttle, brake, handbrake and steer changed from the
// step before (each then follows as its code), bits 4-7 are the four switches.
void WriteStep(Writer& out, const engine::VehicleInput& step, const engine::VehicleInput& before)
{
    const float now[4] = {step.throttle, step.brake, step.handbrake, step.steer};
    const float then[4] = {before.throttle, before.brake, before.handbrake, before.steer};
    std::uint8_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        mask |= Same(now[i], then[i]) ? 0 : static_cast<std::uint8_t>(1u << i);
    }
    mask |= step.isSteerDigital ? 0x10u : 0u;
    mask |= step.isNitroOn ? 0x20u : 0u;
    mask |= step.isResetAsked ? 0x40u : 0u;
    mask |= step.isCameraAsked ? 0x80u : 0u;
    // With the throttle going from 0 to 1, nitro on and nothing else changed, the mask is 0x01 |
    // 0x20 = 0x21 and the step takes two bytes, 21 01.
    out.Fixed(mask, 1);
    for (int i = 0; i < 4; ++i) {
        if (mask & (1u << i)) {
            WriteFloatField(out, now[i]);
        }
    }
}

engine::VehicleInput ReadStep(Reader& in, const engine::VehicleInput& before)
{
    const auto mask = static_cast<std::uint8_t>(in.Fixed(1));
    // Fields whose bit is clear keep the value of the step before. The switches are not carried
    // over: they are read from the mask each time.
    float values[4] = {before.throttle, before.brake, before.handbrake, before.steer};
    for (int i = 0; i < 4; ++i) {
        if (mask & (1u << i)) {
            values[i] = ReadFloatField(in);
        }
    }
    engine::VehicleInput step;
    step.throttle = values[0];
    step.brake = values[1];
    step.handbrake = values[2];
    step.steer = values[3];
    step.isSteerDigital = (mask & 0x10u) != 0;
    step.isNitroOn = (mask & 0x20u) != 0;
    step.isResetAsked = (mask & 0x40u) != 0;
    step.isCameraAsked = (mask & 0x80u) != 0;
    return step;
}

// Runs of equal steps: the run's length, then the step.
void WriteSteps(Writer& out, const std::vector<engine::VehicleInput>& steps)
{
    out.Var(steps.size());
    // The first step is written against a default VehicleInput, and ReadSteps starts from the same
    // one. Different defaults would shift the fields that the first mask leaves out.
    engine::VehicleInput before;
    std::size_t i = 0;
    while (i < steps.size()) {
        std::size_t run = 1;
        while (i + run < steps.size() && steps[i + run] == steps[i]) {
            ++run;
        }
        // Four steps of which the first three are equal go out as the count 4, then run 3 with its
        // step, then run 1 with its step.
        out.Var(run);
        WriteStep(out, steps[i], before);
        before = steps[i];
        i += run;
    }
}

std::vector<engine::VehicleInput> ReadSteps(Reader& in)
{
    const std::size_t count = in.Count();
    std::vector<engine::VehicleInput> steps;
    engine::VehicleInput before;
    while (!in.isBad && steps.size() < count) {
        const std::size_t run = in.Count();
        const engine::VehicleInput step = ReadStep(in, before);
        // The writer's runs are at least 1, so 0 means damage or a failed Count. A run longer than
        // the steps still missing would overshoot count; the subtraction cannot wrap, as the loop
        // runs only while steps are missing.
        if (run == 0 || run > count - steps.size()) {
            in.isBad = true;
            break;
        }
        steps.insert(steps.end(), run, step);
        before = step;
    }
    return steps;
}

// Rounds to the nearest whole unit, so 1.5 m at POSITION_UNIT becomes 1500. The division is done
// in double to keep large positions exact enough.
std::int64_t Quantize(float value, float unit)
{
    return static_cast<std::int64_t>(std::llround(static_cast<double>(value) / unit));
}

void WritePoses(Writer& out, const std::vector<Replay::Pose>& poses)
{
    out.Var(poses.size());
    std::int64_t before[7] = {};
    for (const Replay::Pose& pose : poses) {
        const std::int64_t now[7] = {
            Quantize(pose.position.x, POSITION_UNIT), Quantize(pose.position.y, POSITION_UNIT),
            Quantize(pose.position.z, POSITION_UNIT), Quantize(pose.rotation.w, ROTATION_UNIT),
            Quantize(pose.rotation.x, ROTATION_UNIT), Quantize(pose.rotation.y, ROTATION_UNIT),
            Quantize(pose.rotation.z, ROTATION_UNIT)};
        for (int i = 0; i < 7; ++i) {
            // The difference is taken between rounded values, not between the floats, so rounding
            // errors do not add up along the race: x at 1.5 m and then 1.52 m goes out as 1500 and
            // 20.
            out.Signed(now[i] - before[i]);
            before[i] = now[i];
        }
    }
}

std::vector<Replay::Pose> ReadPoses(Reader& in)
{
    const std::size_t count = in.Count();
    std::vector<Replay::Pose> poses;
    std::int64_t value[7] = {};
    for (std::size_t n = 0; n < count && !in.isBad; ++n) {
        for (std::int64_t& v : value) {
            // value holds the running sums in whole units, and the conversion to metres happens on
            // a copy, so the sums stay exact from pose to pose.
            v += in.Signed();
        }
        Replay::Pose pose;
        pose.position = glm::vec3(value[0], value[1], value[2]) * POSITION_UNIT;
        // The order w, x, y, z is the one glm::quat's constructor takes and the one WritePoses
        // uses.
        pose.rotation = glm::quat(
            static_cast<float>(value[3]) * ROTATION_UNIT, static_cast<float>(value[4]) * ROTATION_UNIT,
            static_cast<float>(value[5]) * ROTATION_UNIT, static_cast<float>(value[6]) * ROTATION_UNIT);
        poses.push_back(pose);
    }
    return poses;
}

void WriteCrossings(Writer& out, const std::vector<Replay::Crossing>& crossings)
{
    out.Var(crossings.size());
    int step = 0;
    for (const Replay::Crossing& crossing : crossings) {
        out.Signed(crossing.lap);
        out.Signed(crossing.waypoint);
        // The step alone is stored as a difference: crossings at steps 120 and 300 go out as 120
        // and 180. Lap and waypoint are small enough to store whole.
        out.Signed(crossing.step - step);
        step = crossing.step;
    }
}

std::vector<Replay::Crossing> ReadCrossings(Reader& in)
{
    const std::size_t count = in.Count();
    std::vector<Replay::Crossing> crossings;
    int step = 0;
    for (std::size_t n = 0; n < count && !in.isBad; ++n) {
        Replay::Crossing crossing;
        crossing.lap = in.Int();
        crossing.waypoint = in.Int();
        // Adds the stored difference to the step of the crossing before, starting from 0 as
        // WriteCrossings does.
        step += in.Int();
        crossing.step = step;
        crossings.push_back(crossing);
    }
    return crossings;
}

} // namespace

// The length follows from the number of recorded steps, each lasting one FIXED_STEP, so no
// duration is stored in the file.
double Replay::Seconds() const
{
    return static_cast<double>(steps.size()) * engine::TimeState::FIXED_STEP;
}

std::string ReplayFile::Encode(const Replay& replay)
{
    // The body is built on its own because its length has to stand in the head before it.
    Writer body;
    body.Fixed(replay.physicsVersion, 4);
    body.Fixed(replay.random.seed, 8);
    body.Var(replay.random.draws);
    // The order of this list is part of the format. Decode names the same fields in the same
    // order, and a swap on one side alone would still decode, but into the wrong fields.
    for (int value : {replay.levelIndex, replay.totalLaps, replay.trackNumber, replay.difficulty,
                      replay.opponentCars, replay.carId, replay.avatarId, replay.challenge,
                      replay.steeringSensitivity, replay.raceHundredths, replay.place, replay.releaseStep}) {
        body.Signed(value);
    }
    WriteSteps(body, replay.steps);
    WritePoses(body, replay.poses);
    WriteCrossings(body, replay.crossings);

    Writer file;
    // The explicit size leaves out the terminating zero of the MAGIC array.
    file.bytes.assign(MAGIC, MAGIC_SIZE);
    file.Fixed(FORMAT_VERSION, 2);
    file.Fixed(body.bytes.size(), 4);
    file.bytes += body.bytes;
    // The checksum covers the magic, the head and the body. It is computed before Fixed appends
    // its four bytes, so it does not include itself.
    file.Fixed(Crc32(file.bytes, file.bytes.size()), 4);
    return file.bytes;
}

// Returns the replay, or nothing with the reason in outWhy, which is left untouched on success.
// The checks run from the frame inwards, so each may rely on those before it.
std::optional<Replay> ReplayFile::Decode(const std::string& bytes, std::uint32_t physicsVersion,
                                         std::string& outWhy)
{
    if (bytes.size() < MAGIC_SIZE || bytes.compare(0, MAGIC_SIZE, MAGIC, MAGIC_SIZE) != 0) {
        outWhy = "it is not a Gridlight replay";
        return std::nullopt;
    }
    Reader head(bytes, MAGIC_SIZE, bytes.size());
    const auto format = static_cast<std::uint16_t>(head.Fixed(2));
    const std::uint64_t length = head.Fixed(4);
    // HEAD_SIZE is 14 and CRC_SIZE 4, so a body of 100 bytes needs a file of 118. When the head
    // itself is cut short, length reads as 0 and the message names the smallest size, 18.
    if (head.isBad || bytes.size() < HEAD_SIZE + length + CRC_SIZE) {
        outWhy = "it is truncated: " + std::to_string(bytes.size()) + " bytes, where the replay needs " +
                 std::to_string(HEAD_SIZE + length + CRC_SIZE);
        return std::nullopt;
    }
    if (bytes.size() > HEAD_SIZE + length + CRC_SIZE) {
        outWhy = "it is damaged: " + std::to_string(bytes.size() - (HEAD_SIZE + length + CRC_SIZE)) +
                 " bytes follow the end of the replay";
        return std::nullopt;
    }
    Reader tail(bytes, HEAD_SIZE + length, bytes.size());
    // Fixed(4) has its four bytes, since the two size checks above leave exactly CRC_SIZE bytes
    // after the body.
    if (tail.Fixed(4) != Crc32(bytes, HEAD_SIZE + length)) {
        outWhy = "it is damaged: its checksum does not match its bytes";
        return std::nullopt;
    }
    // The version is judged after the checksum, so a flipped bit there is reported as damage and
    // not as another version. This works across versions as long as they keep the same frame.
    if (format != FORMAT_VERSION) {
        outWhy = "it has replay format version " + std::to_string(format) +
                 ", and this build reads version " + std::to_string(FORMAT_VERSION);
        return std::nullopt;
    }
    Reader in(bytes, HEAD_SIZE, HEAD_SIZE + length);
    Replay replay;
    replay.physicsVersion = static_cast<std::uint32_t>(in.Fixed(4));
    // Tested before the rest is read, so a replay from other physics gets its own message. A body
    // too short for this field goes on to the damage message at the end.
    if (!in.isBad && replay.physicsVersion != physicsVersion) {
        outWhy = "it was recorded with physics version " + std::to_string(replay.physicsVersion) +
                 ", and this build runs physics version " + std::to_string(physicsVersion);
        return std::nullopt;
    }
    replay.random.seed = in.Fixed(8);
    replay.random.draws = in.Var();
    for (int* value :
         {&replay.levelIndex, &replay.totalLaps, &replay.trackNumber, &replay.difficulty,
          &replay.opponentCars, &replay.carId, &replay.avatarId, &replay.challenge,
          &replay.steeringSensitivity, &replay.raceHundredths, &replay.place, &replay.releaseStep}) {
        *value = in.Int();
    }
    replay.steps = ReadSteps(in);
    replay.poses = ReadPoses(in);
    replay.crossings = ReadCrossings(in);
    // Catches a failure in any read of the body, and also bytes left over after the crossings,
    // which mean that the counts and the body's length disagree.
    if (in.isBad || !in.IsAtEnd()) {
        outWhy = "it is damaged: its records do not read";
        return std::nullopt;
    }
    return replay;
}

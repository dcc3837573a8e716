/*
 * Checks what cars sound like, in two ways. Some tests render the real mix through DiskAudio,
 * advance time with it and measure pitch and loudness in the finished recording. The others attach
 * a QuietDevice, step the engine through the harness and read the amounts, loops and play history
 * that the cars produce. A device has to be attached in both cases, because without one the cars
 * keep no loops running. The small helpers in the fixture fetch a car's sound, place the listener
 * and put the throttle down.
 */
#include "engine/audio/DiskAudio.h"
#include "engine/vehicle/VehicleHarness.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using audiotest::DiskAudio;

// A device that takes everything and plays nothing: the cars keep their sound up to date for it.
class QuietDevice : public engine::AudioBackend
{
public:
    void Play(std::uint64_t, const std::shared_ptr<const engine::AudioClip>&,
              const engine::VoiceMix&) override
    {
    }
    void Stop(std::uint64_t) override {}
    void SetPaused(bool) override {}
};

class VehicleSoundTest : public vehicletest::VehicleTest
{
protected:
    static engine::VehicleSound& Sound(engine::GameObject& car)
    {
        return *car.GetComponent<engine::VehicleSound>();
    }
    // Ears that ride along behind the car, as the chase camera does.
    static void ListenFromBehind(engine::GameObject& car)
    {
        // Parented to the car, so the fixed local offset of 4 m back and 1.5 m up moves and turns
        // with it.
        engine::GameObject& ears = engine::GameObject::Create("Ears", &car.transform());
        ears.transform().localPosition = {0.0f, 1.5f, -4.0f};
        ears.AddComponent<engine::SoundListener>();
    }
    static void Floor(engine::GameObject& car)
    {
        auto& controller = Controller(car);
        // Control is switched on as well, since a held car would not answer the throttle.
        controller.canControl = true;
        controller.input.throttle = 1.0f;
    }
};

TEST_F(VehicleSoundTest, TheEnginesPitchInTheMixRisesWithItsRevsAndFallsAtTheShift)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    engine::GameObject& car = SpawnCar(9);
    ListenFromBehind(car);
    audio.Seconds(0.3); // settle on the wheels, idling
    Floor(car);
    // Rolling at a third of first gear's reach, so the test need not wait through the whole gear.
    const float firstGearKmh = Controller(car).gears.topSpeedsKmh[0];
    // Divided by 3.6 for m/s and by 3 for the third: a first gear reaching 54 km/h would start at
    // 5 m/s.
    car.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, firstGearKmh / 3.6f / 3.0f});

    struct Moment
    {
        std::uint64_t sound; // where the frame's sound starts in the mix
        float firingHz;
        int gear;
    };
    std::vector<Moment> moments;
    int framesInSecond = 0;
    // framesInSecond counts frames spent in second gear, not frames per second. The loop ends
    // after 45 of them, or after 300 frames if the car never shifts, which the gear check below
    // then reports.
    while (framesInSecond < 45 && moments.size() < 300) {
        audio.Frame();
        moments.push_back({audio.Played(), Sound(car).Note().FiringHz(), Sound(car).Note().Gear()});
        framesInSecond += moments.back().gear == 2 ? 1 : 0;
    }
    // Leaves sound after the last moment, so windows that start near the end still have something
    // to read.
    audio.Seconds(0.1);
    const audiotest::Stereo mix = audio.Finish();
    ASSERT_EQ(moments.back().gear, 2) << "the car is in second gear";

    // Measured in the mix where the revs hold still enough for a 40 ms window.
    struct Heard
    {
        int gear;
        double expectedHz;
        double heardHz;
    };
    std::vector<Heard> heard;
    // Starts and ends three frames in, so that the neighbours looked at on either side exist.
    for (std::size_t k = 3; k + 3 < moments.size(); ++k) {
        const Moment& m = moments[k];
        // Skips frames near a shift and those where the firing rate moves by 4% or more across two
        // frames: a window over changing revs has no single period to find.
        const bool isSteady =
            moments[k - 3].gear == m.gear && moments[k + 3].gear == m.gear &&
            std::abs(moments[k + 1].firingHz - moments[k - 1].firingHz) < 0.04f * m.firingHz;
        if (!isSteady || m.gear < 1) {
            continue;
        }
        const double period = DiskAudio::RATE / m.firingHz;
        double correlation = 0.0;
        // The search stays between 0.75 and 1.33 of the expected period, so half or double the
        // period cannot be mistaken for it. At 100 Hz it covers roughly 75 to 133 Hz, much wider
        // than the 6% allowed below, so a wrong pitch can still show.
        const double found = audiotest::RepeatPeriod(mix, m.sound, 2048, static_cast<int>(period * 0.75),
                                                     static_cast<int>(period * 1.33), &correlation);
        heard.push_back({m.gear, m.firingHz, DiskAudio::RATE / found});
        EXPECT_NEAR(DiskAudio::RATE / found, m.firingHz, 0.06 * m.firingHz)
            << "gear " << m.gear << " at frame " << k;
        // A weak repeat would make the period found meaningless, so the match itself has to be
        // clear too.
        EXPECT_GT(correlation, 0.5);
    }
    const auto firstOf = [&](int gear) {
        return std::find_if(heard.begin(), heard.end(), [gear](const Heard& h) { return h.gear == gear; });
    };
    const auto lastOf = [&](int gear) {
        return std::find_if(heard.rbegin(), heard.rend(), [gear](const Heard& h) { return h.gear == gear; });
    };
    // Both gears must have been heard before the iterators below are used; if a first entry
    // exists, a last one does too.
    ASSERT_NE(firstOf(1), heard.end());
    ASSERT_NE(firstOf(2), heard.end());
    EXPECT_GT(lastOf(1)->heardHz, 1.3 * firstOf(1)->heardHz) << "rising through first gear";
    EXPECT_LT(firstOf(2)->heardHz, 0.8 * lastOf(1)->heardHz) << "falling back at the shift";
    EXPECT_GT(lastOf(2)->heardHz, 1.1 * firstOf(2)->heardHz) << "rising again in second";
}

TEST_F(VehicleSoundTest, AFullGridAtFullThrottleWithEveryEffectOnTopNeverClips)
{
    DiskAudio audio(engine);
    ASSERT_TRUE(audio.IsOpen());
    std::vector<engine::GameObject*> cars;
    for (int i = 0; i < 11; ++i) {
        // Five to a row, 6 m apart, with rows 8 m behind each other: car 7 stands at x = 0, z =
        // -8. The eleventh car starts a third row.
        const glm::vec3 slot{-12.0f + 6.0f * static_cast<float>(i % 5), 0.3f,
                             -8.0f * static_cast<float>(i / 5)};
        cars.push_back(&SpawnCar(i % 10, i > 0, slot));
    }
    // Car 2 is in the middle of the front row, so the listener has cars on both sides and behind.
    ListenFromBehind(*cars[2]);
    audio.Seconds(0.2);
    for (engine::GameObject* car : cars) {
        Floor(*car);
    }
    audio.Seconds(0.5);
    engine::GameObject& player = *cars[2];
    // All six start at full volume with no frame between them, and a seventh is placed at the car,
    // so their peaks pile up on eleven engines.
    for (const char* effect : {"nos", "go", "won", "impact", "skid", "lost"}) {
        engine.audio.Play(1, engine.audio.FindClip(effect), 1.0f);
    }
    engine.audio.PlayAt(2, engine.audio.FindClip("impact"), 1.0f, player.transform().Position());
    audio.Seconds(0.8);
    const audiotest::Stereo mix = audio.Finish();
    EXPECT_LE(audiotest::Peak(mix), engine::Mixer::CEILING);
    // Silence would also stay under the ceiling, so the mix has to be shown to be loud as well.
    EXPECT_GT(audiotest::Rms(mix, 24000, mix.size() / 2), 0.05f) << "a loud mix, held under the ceiling";
}

TEST_F(VehicleSoundTest, ASlideSquealsAndAHardHitThumps)
{
    engine.audio.SetBackend(std::make_unique<QuietDevice>());
    engine::GameObject& car = SpawnCar(3);
    Seconds(0.5);
    ASSERT_EQ(Sound(car).SkidAmount(), 0.0f) << "standing: no squeal";
    engine::Rigidbody& body = *car.GetComponent<engine::Rigidbody>();
    // The car faces +z, so a velocity along x is pure sideslip and the wheels cannot roll with it.
    body.SetVelocity({9.0f, 0.0f, 0.0f}); // sideways across its wheels
    Steps(5);
    EXPECT_GT(Sound(car).SkidAmount(), 0.5f);

    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The wall is 1 m thick, so its near face is at z = 39.5; at 25 m/s the car gets there in
    // about 1.6 s, well within the 3 s below.
    wall.transform().localPosition = {0.0f, 1.0f, 40.0f};
    wall.AddComponent<engine::BoxCollider>().size = {30.0f, 2.0f, 1.0f};
    // Puts the car back on the line to the wall after the slide.
    body.Teleport({0.0f, 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
    Steps(5);
    // Counted after the slide and the drop from the teleport, so sounds from those do not pass for
    // the hit.
    const std::uint64_t before = engine.audio.PlayCount();
    body.SetVelocity({0.0f, 0.0f, 25.0f});
    Seconds(3.0);
    ASSERT_GT(engine.audio.PlayCount(), before) << "the car hit the wall";
    EXPECT_EQ(engine.audio.History().back().clip, "impact");
    EXPECT_GT(engine.audio.History().back().volume, 0.4f) << "90 km/h into a wall is a hard hit";
}

TEST_F(VehicleSoundTest, WithNothingToHearThemCarsKeepNoLoopsUntilADeviceListens)
{
    engine::GameObject& car = SpawnCar(3);
    Floor(car);
    Seconds(1.0);
    // The car has been driving for a second, so it is the lack of a device and not of revs that
    // keeps the loops away.
    EXPECT_EQ(engine.audio.LoopCount(), 0u);
    engine.audio.SetBackend(std::make_unique<QuietDevice>());
    // One step is enough: a device that comes late must not have to wait for the next throttle or
    // gear change.
    Steps(1);
    EXPECT_EQ(engine.audio.LoopCount(), 5u)
        << "as soon as a device listens: the engine on and off the throttle, its intake, and the tyres "
           "rolling on the road, one loop for each side";
}

TEST_F(VehicleSoundTest, LiftingOffHighInTheRevsPopsASportyCarAndNeverAPlainOne)
{
    engine.audio.SetBackend(std::make_unique<QuietDevice>());
    struct Case
    {
        int carId;
        bool pops;
    };
    for (const Case& c : {Case{9, true}, Case{0, false}}) {
        SCOPED_TRACE(c.carId);
        // Car 9 stands at x = 72 and car 0 at x = 0, both on the road and clear of each other.
        engine::GameObject& car = SpawnCar(c.carId, false, {8.0f * static_cast<float>(c.carId), 0.3f, 0.0f});
        Seconds(0.3);
        for (int lift = 0; lift < 3; ++lift) {
            Floor(car);
            // Waits for 70% of the rev range, but for no more than 400 steps, or 8 s, for each
            // lift.
            for (int step = 0; step < 400 && Sound(car).Note().RpmShare() < 0.7f; ++step) {
                Steps(1);
            }
            Seconds(0.3);
            Controller(car).input.throttle = 0.0f;
            Seconds(0.8);
        }
        // Counted over all three lifts: one pop is enough for the sporty car, while the plain one
        // must stay at none.
        EXPECT_EQ(Sound(car).PopCount() > 0, c.pops);
        car.SetActive(false);
    }
}

TEST_F(VehicleSoundTest, TheTyresFeelTheGroundBesideTheRoadTheKerbAndABarrier)
{
    engine.audio.SetBackend(std::make_unique<QuietDevice>());
    // The field beside the road from x = 10 on, its top a little over the road's; a wall at x = -21.
    engine::GameObject& field = engine::GameObject::Create("Ground");
    // Centred at x = 30 and 40 m wide, the field runs from 10 to 50; half its 0.1 m height puts
    // the top at 5 cm.
    field.transform().localPosition = {30.0f, 0.0f, 0.0f};
    field.AddComponent<engine::BoxCollider>().size = {40.0f, 0.1f, 400.0f};
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The wall's face towards the road is at x = -21.05, so a car centred at -20 has just over a
    // metre on that side.
    wall.transform().localPosition = {-21.15f, 1.0f, 0.0f};
    wall.AddComponent<engine::BoxCollider>().size = {0.2f, 2.0f, 400.0f};
    struct Case
    {
        float x;
        bool isOffRoad;
        bool isOnKerb;
        bool isScraping;
        const char* why;
    };
    for (const Case& c :
         {Case{0.0f, false, false, false, "on the road"}, Case{20.0f, true, false, false, "in the field"},
          Case{10.0f, false, true, false, "one side on the road, one off it"},
          Case{-20.0f, false, false, true, "along the wall"}}) {
        SCOPED_TRACE(c.why);
        engine::GameObject& car = SpawnCar(3, false, {c.x, 0.4f, 0.0f});
        Seconds(0.5);
        EXPECT_EQ(Sound(car).OffRoadAmount() > 0.5f, c.isOffRoad);
        EXPECT_EQ(Sound(car).KerbAmount() > 0.5f, c.isOnKerb);
        EXPECT_EQ(Sound(car).ScrapeAmount() > 0.5f, c.isScraping);
        // Taken out before the next case, so that its sounds and body do not linger beside the
        // next car.
        car.SetActive(false);
    }
}

TEST_F(VehicleSoundTest, ACarRushingByTheListenerWhooshesOnceAndOneStandingByDoesNot)
{
    engine.audio.SetBackend(std::make_unique<QuietDevice>());
    engine::GameObject& ears = engine::GameObject::Create("Ears");
    // The passing car drives along x = 0, so it goes by 3.5 m to the side of the ears.
    ears.transform().localPosition = {3.5f, 1.5f, 0.0f};
    ears.AddComponent<engine::SoundListener>();
    engine::GameObject& standing = SpawnCar(2, true, {-3.0f, 0.3f, 2.0f});
    engine::GameObject& rushing = SpawnCar(5, true, {0.0f, 0.3f, -40.0f});
    Seconds(0.3);
    // Counts whooshes from both cars, so one from the standing car would make the total two and
    // fail the test.
    const auto whooshes = [&] {
        int count = 0;
        for (const auto& played : engine.audio.History()) {
            count += played.clip == "whoosh" ? 1 : 0;
        }
        return count;
    };
    engine::Rigidbody& body = *rushing.GetComponent<engine::Rigidbody>();
    for (int step = 0; step < 150; ++step) {
        // The velocity is set again before each step, so drag and tyres cannot slow the car; its
        // own y is kept so that it still rests on the road. 150 steps at 30 m/s cover about 90 m,
        // from z = -40 to near 50.
        body.SetVelocity({0.0f, body.Velocity().y, 30.0f});
        Steps(1);
    }
    EXPECT_GT(rushing.transform().Position().z, 20.0f) << "it went by";
    EXPECT_EQ(whooshes(), 1);
    (void)standing;
}

} // namespace

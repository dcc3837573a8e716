/*
 * Tests a car's nitro: how the amount refills, how releasing N starts a burn, and how the burn
 * drains the amount and puts the flame out. Time moves only through frames of fixed length, so
 * durations are counted in frames. Log lines tell when a burn starts and ends.
 */
#include "game/race/CarExtras.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"

#include <gtest/gtest.h>

namespace racetest {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class CarExtrasTest : public ::testing::Test
{
protected:
    CarExtrasTest()
    {
        engine::GameObject& car = engine::GameObject::Create("Car");
        car.AddComponent<engine::Rigidbody>();
        flame = &engine::GameObject::Create("NOS", &car.transform());
        flame->SetActive(false);
        gauge = &engine::GameObject::Create("Gauge").AddComponent<engine::Image>();
        extras = &car.AddComponent<CarExtras>();
        // The flame and gauge are assigned before the first frame, because Start runs in it.
        extras->nos = flame;
        extras->nosSprite = gauge;
        engine.Frame(FRAME); // Start
    }
    // The key goes down, the amount is set, and the key comes up in the next frame.
    void ReleaseN(float amount)
    {
        engine.input.QueueKeyDown(engine::Key::N);
        engine.Frame(FRAME);
        // Set after the key-down frame so that the refill in that frame cannot shift the value
        // under test.
        extras->nosAmount = amount;
        engine.input.QueueKeyUp(engine::Key::N);
        engine.Frame(FRAME);
    }

    engine::Engine engine;
    engine::GameObject* flame = nullptr;
    engine::Image* gauge = nullptr;
    CarExtras* extras = nullptr;
};

TEST_F(CarExtrasTest, ReleasingNStartsABurnOnlyAboveTheThreshold)
{
    struct Case
    {
        float amount;
        bool isBurning;
        bool starts;
        const char* why;
    };
    // The last case has plenty of nitro, so only the burn already running keeps a second one from
    // starting.
    const Case cases[] = {{0.05f, false, false, "at the threshold"},
                          {0.06f, false, true, "just above it"},
                          {0.5f, true, false, "already burning"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        extras->isNosStarted = c.isBurning;
        flame->SetActive(c.isBurning);
        engine.log.Clear();
        ReleaseN(c.amount);
        EXPECT_EQ(engine.log.Count("IsnosstartedTrue"), c.starts ? 1 : 0);
        EXPECT_EQ(flame->ActiveSelf(), c.isBurning || c.starts);
        extras->isNosStarted = false;
        // Ends the routines of a burn this case started, which would otherwise run on into the
        // next case.
        extras->StopAllRoutines();
    }
}

TEST_F(CarExtrasTest, RefillsSlowlyAndTheGaugeShowsTheAmount)
{
    // 600 frames of 1/60 s are ten seconds, and 10 * 0.01 gives the expected 0.1.
    for (int i = 0; i < 600; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_NEAR(extras->nosAmount, 0.1f, 0.002f) << "0.01 a second";
    EXPECT_FLOAT_EQ(gauge->fillAmount, extras->nosAmount);
}

TEST_F(CarExtrasTest, BurnUsesTheAmountUpAndPutsTheFlameOut)
{
    extras->nosAmount = 0.1f;
    extras->startNos();
    EXPECT_TRUE(flame->ActiveSelf());
    for (int i = 0; i < 60 * 2; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_TRUE(extras->isNosStarted) << "0.1 lasts two seconds at 0.05 a second";
    // Ten more frames, a sixth of a second, let the burn pass its end.
    for (int i = 0; i < 10; ++i) {
        engine.Frame(FRAME);
    }
    EXPECT_FALSE(extras->isNosStarted);
    EXPECT_FALSE(flame->ActiveSelf());
    // The bound is not exactly 0, which leaves room for a refill after the burn: at 0.01 a second,
    // ten frames add under 0.002.
    EXPECT_LT(extras->nosAmount, 0.01f);
    EXPECT_TRUE(engine.log.Contains("IsnosstartedFalse")) << "the push routine ends with the burn";
}

} // namespace
} // namespace racetest

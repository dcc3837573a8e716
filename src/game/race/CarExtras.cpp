/*
 * Runs a nitro tank from the frame update and a push from a routine that restarts itself. Update
 * owns the tank and ends the burn; the routine only reads isNosStarted and stops once it is false.
 * A full tank lasts about 20 s (1 / 0.05) and takes about 100 s to refill.
 */
#include "game/race/CarExtras.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphics.h"

#include <algorithm>

void CarExtras::Update()
{
    if (engine::Input::GetKeyUp(engine::Key::N) && !isNosStarted && nosAmount > START_THRESHOLD) {
        startNos();
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (!isNosStarted) {
        nosAmount = std::min(1.0f, nosAmount + REFILL_RATE * dt);
    }
    if (isNosStarted) {
        // The empty test comes before the burn, so an overshoot below zero is reset to 0 on the
        // next frame, when the flame also goes out.
        if (nosAmount <= 0.0f) {
            nosAmount = 0.0f;
            isNosStarted = false;
            if (nos) {
                nos->SetActive(false);
            }
        }
        nosAmount -= BURN_RATE * dt;
    }
    if (nosSprite) {
        nosSprite->fillAmount = nosAmount;
    }
}

void CarExtras::startNos()
{
    if (nos) {
        nos->SetActive(true);
    }
    isNosStarted = true;
    StartRoutine("nosFunc", &CarExtras::nosFunc);
}

engine::Routine CarExtras::nosFunc()
{
    engine::Debug::Log(std::string("Isnosstarted") + (isNosStarted ? "True" : "False"));
    // This ends the chain of pushes. A new burn needs more than 0.05 of nitro, at least 5 s of
    // refilling from empty, so the old chain has ended by then.
    if (!isNosStarted) {
        co_return;
    }
    co_await engine::WaitForSeconds(PUSH_PERIOD);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddForce(transform().Forward() * PUSH_ACCELERATION, engine::ForceMode::ACCELERATION);
    }
    StartRoutine("nosFunc", &CarExtras::nosFunc);
}

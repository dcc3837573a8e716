#pragma once

namespace engine {

// Brings steering asked by an all-or-nothing input (keys, on-screen buttons, a d-pad) to the wheels
// over a short time, so a tap steers a little and a hold steers fully: it turns in over TURN_IN_SECONDS
// from a standstill, more slowly the faster the car goes, and returns to the centre (or crosses to the
// other side) faster than it turns in. It comes to rest exactly at the value asked, -1, 0 or 1.
// Analogue steering (a stick) passes straight through: its travel already is the amount.
class SteeringRamp
{
public:
    static constexpr float TURN_IN_SECONDS = 0.2f;        // centre to full lock at a standstill
    static constexpr float RETURN_SECONDS = 0.06f;        // full lock back to the centre
    static constexpr float SLOWER_PER_KMH = 1.0f / 55.0f; // turn-in time grows by this share per km/h

    // Above 1 steers in faster, below 1 more gently (the player's steering sensitivity).
    float rateScale = 1.0f;

    // One step of dt seconds toward the asked value (-1..1); returns the steering to use.
    float Step(float asked, bool isDigital, float speedKmh, float dt);
    float Value() const { return value; }
    void Reset(float to = 0.0f) { value = to; }

    // Seconds from the centre to full lock at a speed, at rate scale 1.
    static float TurnInSeconds(float speedKmh);

private:
    float value = 0.0f;
};

} // namespace engine

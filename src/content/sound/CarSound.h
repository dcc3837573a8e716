#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives a car template its sound: the engine kind that suits the car (four cylinders for the first
// cars of the ladder, six in the middle, eight for the racers), tyre squeal and the thump of a hit.
// Registers the sound content first when it is not there yet.
void AddCarSound(engine::GameObject& carRoot, int carId);

} // namespace content

#pragma once

namespace engine {

// The physics world's gravity, m/s², pulling along -y; everything that reckons with weight uses it.
constexpr float GRAVITY = 9.81f;

} // namespace engine

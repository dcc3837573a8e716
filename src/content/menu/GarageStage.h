#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The showroom around the garage's display spot (the origin of parent): a pale studio floor that
// fades into the backdrop, a dark turntable with a lit rim under the car, light columns around it,
// and the studio's light (a warm key light from high in front, soft sky light, the car's shadow kept
// sharp on the turntable).
void BuildGarageStage(engine::GameObject& parent);

// Top of the turntable above the parent's origin, where the display copy's wheels stand, m.
constexpr float TURNTABLE_TOP = 0.25f;

} // namespace content

/*
 * Reads the starting angles once, then adds to its own copy and writes all three back each frame,
 * so the transform is never read again.
 */
#include "game/menu/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void Rotate::Start()
{
    angle = transform().EulerAngles();
}

void Rotate::Update()
{
    angle.y += static_cast<float>(engine::Time::DeltaTime()) * DEGREES_PER_SECOND;
    transform().SetEulerAngles(angle);
}

/*
 * Folds both versions into one number: revision 2 on Bullet 3.24 gives 20324.
 */
#include "engine/physics/PhysicsVersion.h"

#include <LinearMath/btScalar.h>

namespace engine {

std::uint32_t PhysicsVersion::Current()
{
    return SIMULATION_REVISION * 10000u + static_cast<std::uint32_t>(btGetVersion());
}

} // namespace engine

#pragma once

#include "engine/physics/CollisionBake.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// A file of collision bakes, one after another. It holds Bullet's trees in their in-memory form, so it
// is only read by a build of the same Bullet version and word size as the one that wrote it; a file of
// another build or a damaged one is refused whole.
bool WriteCollisionBakes(const std::string& path, std::span<const CollisionBake> bakes,
                         std::string& outError);
// The bakes in the order written; empty with outError set when the file cannot be read or is refused.
std::vector<CollisionBake> ReadCollisionBakes(const std::string& path, std::string& outError);

} // namespace engine

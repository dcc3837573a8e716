#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <unordered_map>

namespace engine {

class GameObject;
class Transform;

// A pose in world space.
struct Pose
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Smooth motion on screen: physics moves bodies 50 times a second while frames come at 60 or more, so
// drawn bodies are placed between their poses after the last two physics steps, by how far the clock
// has run into the next step. This costs one step of delay and never judders. A body moved by hand
// since the last step (a reset, a teleport) is drawn where it is. Only drawn runs make one; it reads
// the scene and writes nothing back.
class PoseHistory : public EngineSystem
{
public:
    static constexpr SystemSlot SLOT = SystemSlot::RENDER;
    static constexpr float JUMP_DISTANCE = 8.0f; // m in one step: a teleport, not motion

    void FixedStep(double dt) override;
    void LateFrame() override;

    // Where the object is drawn: between its last two stepped poses when it carries a moving body,
    // else its own world pose. Reads the running engine's clock.
    Pose DrawnPose(const GameObject& object) const;
    // Same as DrawnPose, but false (and nothing written) when the object is not a tracked body.
    bool FindDrawnPose(const GameObject& object, Pose& outPose) const;
    // 0..1: how far the clock has run from the last step toward the next.
    static float StepFraction();

    // The drawn pose of any object: through the running engine's history when there is one.
    static Pose Of(const GameObject& object);

private:
    struct Track
    {
        Weak<const GameObject> object;
        Pose previous;
        Pose current;
        bool isSeen = true;
    };
    void Discover(const GameObject& object);

    std::unordered_map<const GameObject*, Track> tracks;
};

} // namespace engine

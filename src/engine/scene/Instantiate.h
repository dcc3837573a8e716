#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine {

class CloneContext;
class Component;
class GameObject;
class Transform;

// Deep copy of a template or a live object. The root copy is named after the original with "(Clone)"
// appended; handles inside the copy that pointed into the original point at the copies. The copy goes
// under parent, or to the root of the current scene, and wakes up if it is active there.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// Destruction takes effect at the end of the frame; afterwards every handle to it reads as none.
void Destroy(GameObject& object);
void Destroy(Component& component);

class Instantiator
{
public:
    static GameObject& Copy(const GameObject& original, Transform* parent, const glm::vec3* position,
                            const glm::quat* rotation);

private:
    static std::unique_ptr<GameObject> CopyTree(const GameObject& source, CloneContext& context);
};

} // namespace engine

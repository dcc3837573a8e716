/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain at each call. Nothing is cached, so a change to an ancestor shows at once,
 * and the world setters convert back to local values. The hierarchy itself lives in GameObject:
 * SetParent moves the owning pointer between child lists or scene roots and then updates scene and
 * activation.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <glm/gtx/quaternion.hpp>

#include <sstream>

namespace engine {

glm::mat4 Transform::LocalMatrix() const
{
    // Applied to a point, this scales first, then rotates, then translates.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const
{
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const
{
    const Transform* parent = Parent();
    // The parent's full matrix is used, so scale and rotation of the ancestors move this position
    // too.
    return parent ? glm::vec3(parent->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

glm::quat Transform::Rotation() const
{
    const Transform* parent = Parent();
    // Only rotations are combined; scale along the chain plays no part.
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(const glm::vec3& world)
{
    const Transform* parent = Parent();
    // Under an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world)
{
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation)
{
    SetPosition(world);
    SetRotation(worldRotation);
}

glm::vec3 Transform::EulerAngles() const
{
    // Angles are worked out from the quaternion, so they may differ from those given to
    // SetEulerAngles and still describe the same rotation.
    return glm::degrees(glm::eulerAngles(Rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    // Needs a nonzero scale on every axis up the chain, because a matrix with a zero scale has no
    // inverse.
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp)
{
    const glm::vec3 direction = target - Position();
    // The squared length is compared, so a target closer than about 1e-6 keeps the current
    // rotation; normalizing such a short vector would be meaningless.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(direction);
    // Within about 0.8 degrees of worldUp, or of its opposite, the cross product below comes close
    // to zero and gives no reliable right axis.
    if (std::abs(glm::dot(forward, glm::normalize(worldUp))) > 0.9999f) {
        // Straight along worldUp no roll is right: turn the shortest way from the current forward.
        SetRotation(glm::rotation(Forward(), forward) * Rotation());
        return;
    }
    // The matrix columns are the images of local x, y and z, so local +z turns to the target. With
    // worldUp (0, 1, 0) and forward (0, 0, 1), right is (1, 0, 0) and the rotation is the
    // identity.
    const glm::vec3 right = glm::normalize(glm::cross(worldUp, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees)
{
    // Multiplying on the right turns about the object's own axes rather than those of the parent.
    localRotation = glm::normalize(localRotation * glm::quat(glm::radians(eulerDegrees)));
}

Transform* Transform::Parent() const
{
    return owner->parent ? &owner->parent->transformState : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld)
{
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == owner->parent) {
        return;
    }
    // IsChildOf also accepts the transform itself, so this rules out self-parenting as well. A
    // cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot put " + owner->name + " under its own descendant " + target->name);
        return;
    }
    // Taken before any link changes, since it depends on the old parent.
    const glm::mat4 world = WorldMatrix();

    // Holds the object while it is in neither list; erasing its slot without this would destroy
    // the object and this transform with it.
    std::unique_ptr<GameObject> self;
    if (GameObject* oldParent = owner->parent) {
        auto& siblings = oldParent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == owner) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else if (owner->owningScene) {
        self = owner->owningScene->TakeRoot(*owner);
    }
    // A root that belongs to no scene, such as a template's, ends up here with its links
    // unchanged.
    if (!self) {
        Debug::LogError("Cannot move " + owner->name + ": it has no owner to move from");
        return;
    }

    owner->parent = target;
    Scene* newScene = target ? target->owningScene : owner->owningScene;
    if (target) {
        target->children.push_back(std::move(self));
    } else if (newScene) {
        newScene->AddRoot(std::move(self));
    }
    owner->SetSceneRecursive(newScene);

    if (keepWorld) {
        // Solves parent * local = world for local. Skew and perspective are discarded, because a
        // transform stores only position, rotation and scale.
        const glm::mat4 local = newParent ? glm::inverse(newParent->WorldMatrix()) * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(local, localScale, localRotation, localPosition, skew, perspective);
        localRotation = glm::normalize(localRotation);
    }
    owner->RefreshActivation();
}

int Transform::ChildCount() const
{
    return static_cast<int>(owner->children.size());
}

Transform& Transform::GetChild(int index) const
{
    // An index out of range throws std::out_of_range; a negative one does too, as it turns into a
    // huge unsigned value.
    return owner->children.at(index)->transformState;
}

int Transform::SiblingIndex() const
{
    // With neither parent nor scene there is no sibling list. The object's own children fill the
    // gap in the expression, and since it is not among them the result is 0.
    const auto& siblings = owner->parent ? owner->parent->children
                                         : (owner->owningScene ? owner->owningScene->roots : owner->children);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == owner) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

Transform* Transform::Find(const std::string& path) const
{
    const GameObject* current = owner;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this
        // transform.
        if (part.empty()) {
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : current->children) {
            // The first child with the name is taken and there is no backtracking: if two are
            // called "a", "a/b" is searched only under the first.
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(&current->transformState);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace engine

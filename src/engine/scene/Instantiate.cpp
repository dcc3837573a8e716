/*
 * Copies object trees into a scene and queues objects and components for destruction. A copy is
 * made in a fixed order: the tree is duplicated asleep, its handles are remapped, the root is
 * linked to a parent or scene, then placed, and only then activated. Both Instantiate overloads
 * end in Copy, where a null position or rotation leaves the copied local value alone.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

std::unique_ptr<GameObject> Instantiator::CopyTree(const GameObject& source, CloneContext& context)
{
    auto copy = std::make_unique<GameObject>(source.name);
    copy->tag = source.tag;
    copy->isActiveSelf = source.isActiveSelf;
    copy->transformState.localPosition = source.transformState.localPosition;
    copy->transformState.localRotation = source.transformState.localRotation;
    copy->transformState.localScale = source.transformState.localScale;
    context.Map(source, *copy);
    for (const auto& component : source.components) {
        std::unique_ptr<Component> clone = component->Clone();
        context.Map(*component, *clone);
        copy->Attach(std::move(clone)); // the copy is in no scene yet, so nothing wakes
    }
    for (const auto& child : source.children) {
        std::unique_ptr<GameObject> childCopy = CopyTree(*child, context);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Instantiator::Copy(const GameObject& original, Transform* parent, const glm::vec3* position,
                               const glm::quat* rotation)
{
    CloneContext context;
    std::unique_ptr<GameObject> copy = CopyTree(original, context);
    // Remap has to wait for the whole tree: a component in the first child may hold a handle to
    // the last child, whose copy did not exist when that component was cloned.
    context.Remap();
    copy->name = original.name + "(Clone)";

    // Moving the unique_ptr below leaves the object at its address, so ref stays valid.
    GameObject& ref = *copy;
    Scene* scene = nullptr;
    if (parent) {
        GameObject& parentObject = parent->gameObject();
        ref.parent = &parentObject;
        scene = parentObject.owningScene;
        parentObject.children.push_back(std::move(copy));
    } else {
        scene = &SceneRuntime::Current().scenes.TargetScene();
        scene->AddRoot(std::move(copy));
    }
    ref.SetSceneRecursive(scene);
    // Placement comes after the parent link and before RefreshActivation, so code that wakes in
    // the copy finds it in its final place.
    if (position) {
        ref.transformState.SetPosition(*position);
    }
    if (rotation) {
        ref.transformState.SetRotation(*rotation);
    }
    ref.RefreshActivation();
    return ref;
}

GameObject& Instantiate(const GameObject& original, Transform* parent)
{
    return Instantiator::Copy(original, parent, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent)
{
    return Instantiator::Copy(original, parent, &position, &rotation);
}

void Destroy(GameObject& object)
{
    SceneRuntime::Current().RequestDestroy(object);
}

void Destroy(Component& component)
{
    SceneRuntime::Current().RequestDestroy(component);
}

} // namespace engine

/*
 * Keeps a tree of owned objects and works out which are active, waking their components or putting
 * them to sleep as that changes. SetActive and Create end in RefreshActivation, which compares
 * ShouldBeActive with the stored flag and runs either MarkActive then WakeTree, or Deactivate.
 * Component callbacks run in the middle of these walks and may alter the tree, so the walks hold
 * weak handles and check their state again after each call. The static searches start at the roots
 * of the loaded scenes and skip inactive subtrees.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)), transformState(*this) {}

GameObject::~GameObject()
{
    // Children go first, then this object's components, newest first.
    children.clear();
    // Popped one by one because vector::clear promises no order of destruction.
    while (!components.empty()) {
        components.pop_back();
    }
}

void GameObject::SetActive(bool active)
{
    if (isActiveSelf == active) {
        return;
    }
    isActiveSelf = active;
    RefreshActivation();
}

// Reads the parent's stored flag, not its ancestors, so a parent must be updated before its
// children. A root depends on its scene running instead.
bool GameObject::ShouldBeActive() const
{
    const bool parentActive =
        parent ? parent->isActiveInHierarchy : (owningScene && owningScene->IsRunning());
    return isActiveSelf && parentActive && !isDestroyRequested;
}

void GameObject::RefreshActivation()
{
    const bool desired = ShouldBeActive();
    if (desired == isActiveInHierarchy) {
        return;
    }
    if (desired) {
        // The whole subtree counts as active before the first Awake, so an Awake can find what lies
        // below and after it.
        MarkActive();
        WakeTree();
    } else {
        Deactivate();
    }
}

void GameObject::MarkActive()
{
    isActiveInHierarchy = true;
    for (const auto& child : children) {
        // A child switched off by its own flag stops the descent, which leaves its whole subtree
        // inactive.
        if (!child->isActiveInHierarchy && child->ShouldBeActive()) {
            child->MarkActive();
        }
    }
}

namespace {
// A snapshot of the children, since a callback that adds, moves or destroys one would invalidate
// iterators into the live vector.
std::vector<Weak<GameObject>> HandlesOf(const std::vector<std::unique_ptr<GameObject>>& objects)
{
    std::vector<Weak<GameObject>> handles;
    handles.reserve(objects.size());
    for (const auto& object : objects) {
        handles.emplace_back(object.get());
    }
    return handles;
}
} // namespace

void GameObject::WakeTree()
{
    const Weak<GameObject> self(this);
    // Callbacks may add components, change activation, reparent or destroy: index loops and re-checks.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!isActiveInHierarchy) {
            return;
        }
        // A component added by an earlier callback was already woken in Attach and is reached
        // again here, so Wake has to tolerate a second call.
        SceneRuntime::Current().Wake(*components[i]);
        // The callback may have destroyed this object; no member may be read until this check has
        // passed.
        if (!self) {
            return;
        }
    }
    for (const auto& child : HandlesOf(children)) {
        if (!isActiveInHierarchy) {
            return;
        }
        // Skips a child that was destroyed, moved to another parent or deactivated since the
        // snapshot.
        if (GameObject* object = child.Get();
            object && object->parent == this && object->isActiveInHierarchy) {
            object->WakeTree();
        }
        if (!self) {
            return;
        }
    }
}

void GameObject::Deactivate()
{
    // Cleared first, because the children's ShouldBeActive reads this flag when they are refreshed
    // below.
    isActiveInHierarchy = false;
    const Weak<GameObject> self(this);
    for (std::size_t i = 0; i < components.size(); ++i) {
        SceneRuntime::Current().Sleep(*components[i]);
        // If a callback switched the object back on, that nested activation has already dealt with
        // the subtree, and going on would put it to sleep again.
        if (!self || isActiveInHierarchy) {
            return;
        }
    }
    for (const auto& child : HandlesOf(children)) {
        if (GameObject* object = child.Get(); object && object->parent == this) {
            object->RefreshActivation();
        }
        if (!self || isActiveInHierarchy) {
            return;
        }
    }
}

// Changes only the scene pointers. Activation is not refreshed here, although a root's active
// state depends on its scene.
void GameObject::SetSceneRecursive(Scene* newScene)
{
    owningScene = newScene;
    for (auto& child : children) {
        child->SetSceneRecursive(newScene);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->owner = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    // The component is owned and stored before it is registered and woken, so its callbacks can
    // already use gameObject() and find it with GetComponent.
    SceneRuntime::Current().registry.Register(ref);
    if (isActiveInHierarchy) {
        SceneRuntime::Current().Wake(ref);
    }
}

GameObject* GameObject::FindChild(const std::string& path) const
{
    Transform* found = transformState.Find(path);
    return found ? &found->gameObject() : nullptr;
}

GameObject& GameObject::Create(const std::string& name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(name);
    GameObject& ref = *object;
    if (parent) {
        GameObject& parentObject = parent->gameObject();
        ref.parent = &parentObject;
        ref.owningScene = parentObject.owningScene;
        parentObject.children.push_back(std::move(object));
    } else {
        Scene& scene = SceneRuntime::Current().scenes.TargetScene();
        ref.owningScene = &scene;
        scene.AddRoot(std::move(object));
    }
    // Must follow the linking above: without a parent or scene, ShouldBeActive would return false.
    ref.RefreshActivation();
    return ref;
}

namespace {

// The names along a path, last one first ("Panel/Button/Text" -> Text, Button, Panel).
std::vector<std::string> PathParts(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The end of the string acts as a last slash, and empty names are dropped: "/A//B" gives A
        // and B, returned as B, A.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) {
            parts.push_back(path.substr(start, slash - start));
        }
        start = slash + 1;
    }
    return {parts.rbegin(), parts.rend()};
}

// The object has the path's last name, its parent the one before, and so on; a path that starts
// with "/" must begin at a root.
bool EndsPath(const GameObject& object, const std::vector<std::string>& reversedParts, bool isFromRoot)
{
    // Climbs one parent per name. For Panel/Button/Text, the path "Button/Text" matches and leaves
    // current at Panel, so "/Button/Text" fails the root test below.
    const GameObject* current = &object;
    for (const std::string& part : reversedParts) {
        if (!current || current->name != part) {
            return false;
        }
        const Transform* parent = current->transform().Parent();
        current = parent ? &parent->gameObject() : nullptr;
    }
    return !isFromRoot || current == nullptr;
}

GameObject* FindOnPath(const GameObject& object, const std::vector<std::string>& reversedParts,
                       bool isFromRoot)
{
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    // Tested before the children, so a parent wins over its descendants and an earlier sibling's
    // subtree over a later one.
    if (EndsPath(object, reversedParts, isFromRoot)) {
        return const_cast<GameObject*>(&object);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (GameObject* found = FindOnPath(t.GetChild(i).gameObject(), reversedParts, isFromRoot)) {
            return found;
        }
    }
    return nullptr;
}

void CollectByTag(const GameObject& object, const std::string& tag, std::vector<GameObject*>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.tag == tag) {
        out.push_back(const_cast<GameObject*>(&object));
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        CollectByTag(t.GetChild(i).gameObject(), tag, out);
    }
}

} // namespace

GameObject* GameObject::Find(const std::string& nameOrPath)
{
    const std::vector<std::string> reversedParts = PathParts(nameOrPath);
    // Covers an empty string and one made only of slashes, and keeps front() below from being
    // called on an empty string.
    if (reversedParts.empty()) {
        return nullptr;
    }
    const bool isFromRoot = nameOrPath.front() == '/';
    for (Scene* scene : SceneRuntime::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (GameObject* found = FindOnPath(*root, reversedParts, isFromRoot)) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    // Walks all loaded scenes even when the first object matches, so it costs as much as the full
    // list.
    const std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> found;
    for (Scene* scene : SceneRuntime::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            CollectByTag(*root, tag, found);
        }
    }
    return found;
}

} // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Component;

// Every live component in creation order, for the per-frame passes. Slots of destroyed components are
// cleared at once and compacted between frames, so a pass can run while components come and go.
class ComponentRegistry
{
public:
    void Register(Component& component);
    void Unregister(Component& component);
    void Compact();

    std::size_t Size() const { return slots.size(); }
    Component* At(std::size_t index) const { return slots[index]; }
    // Live components of a type, wherever they are (templates included when asked).
    template <class T> int Count(bool includeInactive = false) const;

private:
    std::vector<Component*> slots;
    bool hasHoles = false;
};

} // namespace engine

#include "engine/scene/Component.h"

template <class T> int engine::ComponentRegistry::Count(bool includeInactive) const
{
    int count = 0;
    for (Component* component : slots) {
        if (component && dynamic_cast<T*>(component) &&
            (includeInactive || component->gameObject().ActiveInHierarchy())) {
            ++count;
        }
    }
    return count;
}

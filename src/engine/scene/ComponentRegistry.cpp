/*
 * Keeps a list of component pointers in which removal only clears a slot, so indices hold during a
 * pass. Compact later closes the gaps in order and renumbers the components.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Component.h"

namespace engine {

void ComponentRegistry::Register(Component& component)
{
    component.registrySlot = slots.size();
    slots.push_back(&component);
}

void ComponentRegistry::Unregister(Component& component)
{
    // The pointer comparison matters: a component never registered has slot 0, which may belong to
    // another.
    if (component.registrySlot < slots.size() && slots[component.registrySlot] == &component) {
        slots[component.registrySlot] = nullptr;
        hasHoles = true;
    }
}

void ComponentRegistry::Compact()
{
    if (!hasHoles) {
        return;
    }
    std::size_t next = 0;
    for (Component* component : slots) {
        if (component) {
            component->registrySlot = next;
            // next never gets ahead of the slot being read, so moving entries in place loses none.
            slots[next++] = component;
        }
    }
    slots.resize(next);
    hasHoles = false;
}

} // namespace engine

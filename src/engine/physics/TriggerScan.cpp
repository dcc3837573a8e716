/*
 * Finds the body parts that have begun to touch a trigger since the last scan and tells the
 * components concerned. ScanTriggers places the moving triggers, sweeps each part's box from its
 * previous centre to the present one against the trigger boxes, and queues an event for a pair
 * that was not overlapping when the previous scan ended. DeliverTriggerEvents then resolves the
 * weak handles of each event and passes a live pair on to SendTriggerEnter. The sorted pair list
 * left by one scan is what the next compares with, so an event marks an entry, not a lasting
 * touch.
 */
#include "engine/physics/BodyState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float OuterRadius(const OrientedBox& box)
{
    return glm::length(box.half);
}

} // namespace

void PlaceTrigger(TriggerEntry& trigger)
{
    const auto& box = static_cast<const BoxCollider&>(*trigger.collider);
    const glm::mat4 m = box.transform().WorldMatrix();
    OrientedBox& result = trigger.box;
    result.center = glm::vec3(m * glm::vec4(box.center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        // A column's length is the scale along that axis: a size of 2 under a scale of 3 gives a
        // half extent of 3. A zero column would mean dividing by zero, so its axis is set to zero.
        const float scale = glm::length(column);
        result.axes[i] = scale > 0.0f ? column / scale : glm::vec3(0.0f);
        result.half[i] = std::abs(box.size[i]) * 0.5f * scale;
    }
    trigger.outerRadius = OuterRadius(result);
}

namespace {

OrientedBox PartBox(const btTransform& bodyPose, const BodyPart& part)
{
    const btTransform pose = bodyPose * part.local;
    OrientedBox result;
    result.center = ToGlm(pose * ToBt(part.boxCenter));
    const btMatrix3x3& basis = pose.getBasis();
    for (int i = 0; i < 3; ++i) {
        result.axes[i] = ToGlm(basis.getColumn(i));
    }
    result.half = part.boxHalf;
    return result;
}

} // namespace

const std::vector<TriggerEvent>& PhysicsWorldState::ScanTriggers()
{
    for (TriggerEntry& trigger : triggers) {
        if (trigger.isMoving) {
            PlaceTrigger(trigger);
        }
    }
    events.clear();
    overlapsNow.clear();
    for (Rigidbody* rigidbody : bodies) {
        BodyState& body = *rigidbody->state;
        // Pairs of a body out of the world drop out of the list, so coming back inside a trigger
        // counts as a new entry.
        if (!body.isInWorld) {
            continue;
        }
        const btTransform& pose = body.body->getWorldTransform();
        for (BodyPart& part : body.parts) {
            if (!part.collider) {
                continue;
            }
            OrientedBox box = PartBox(pose, part);
            const glm::vec3 current = box.center;
            // A part without a previous centre is tested where it stands.
            const glm::vec3 motion = part.hasPrevious ? current - part.previousCenter : glm::vec3(0.0f);
            const float reach = OuterRadius(box) + glm::length(motion);
            for (const TriggerEntry& trigger : triggers) {
                const glm::vec3 apart = trigger.box.center - current;
                // The limit covers the whole path, not just its end: radii of 1 and 2 with a
                // motion of 5 give 8, compared as 64 with the squared distance. Pairs further
                // apart skip the costlier sweep.
                const float within = reach + trigger.outerRadius;
                if (glm::dot(apart, apart) > within * within) {
                    continue;
                }
                OrientedBox start = box;
                start.center = current - motion;
                if (!SweptBoxesOverlap(start, motion, trigger.box)) {
                    continue;
                }
                const OverlapKey key(part.collider, trigger.collider);
                if (!std::binary_search(overlaps.begin(), overlaps.end(), key)) {
                    events.push_back(
                        TriggerEvent{Weak<Collider>(trigger.collider), Weak<Collider>(part.collider)});
                }
                // Only a pair still touching at the end of the motion is remembered. One that
                // passed right through has its event, and a later pass raises another.
                if (SweptBoxesOverlap(box, glm::vec3(0.0f), trigger.box)) {
                    overlapsNow.push_back(key);
                }
            }
            part.previousCenter = current;
            part.hasPrevious = true;
        }
    }
    // The next scan's binary_search needs this order.
    std::sort(overlapsNow.begin(), overlapsNow.end());
    overlaps.swap(overlapsNow);
    return events;
}

void PhysicsWorldState::ForgetOverlaps(const Collider* collider)
{
    // Erasing leaves the rest sorted, as the binary search requires.
    std::erase_if(overlaps, [collider](const OverlapKey& key) {
        return key.first == collider || key.second == collider;
    });
}

void PhysicsWorld::DeliverTriggerEvents(const std::vector<TriggerEvent>& events)
{
    for (const TriggerEvent& event : events) {
        // Resolved event by event, since a handler run for an earlier one may have destroyed
        // either collider.
        Collider* trigger = event.trigger.Get();
        Collider* other = event.other.Get();
        if (!trigger || !other) {
            continue;
        }
        state->eventCount += 1;
        Rigidbody* body = other->AttachedRigidbody();
        SendTriggerEnter(trigger->gameObject(), *other);
        SendTriggerEnter(other->gameObject(), *trigger);
        if (body && &body->gameObject() != &other->gameObject()) {
            SendTriggerEnter(body->gameObject(), *trigger);
        }
    }
}

void PhysicsWorld::SendTriggerEnter(GameObject& object, Collider& other)
{
    // The receivers are noted first, as a receiver may add or remove components. The list is kept from
    // event to event; a handler that brings about another delivery gets a list of its own.
    std::vector<Weak<Component>> ownList;
    std::vector<Weak<Component>>& receivers = state->isSending ? ownList : state->receivers;
    // Put back at the end rather than cleared: otherwise, after one nested delivery, a second
    // would empty the shared list while the outer loop still walks it.
    const bool wasSending = state->isSending;
    state->isSending = true;
    receivers.clear();
    for (const auto& component : object.Components()) {
        receivers.emplace_back(component.get());
    }
    const Weak<Collider> otherHandle(&other);
    for (const Weak<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component && otherHandle && component->IsActiveAndEnabled()) {
            component->OnTriggerEnter(other);
        }
    }
    state->isSending = wasSending;
}

} // namespace engine

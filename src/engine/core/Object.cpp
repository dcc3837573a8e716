/*
 * Keeps a per-thread chain of clone contexts, linked through previous, so that handles copied
 * during a clone register with the innermost one until Remap redirects them.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
thread_local CloneContext* activeContext = nullptr;
}

CloneContext::CloneContext() : previous(activeContext)
{
    activeContext = this;
}

CloneContext::~CloneContext()
{
    if (activeContext == this) {
        activeContext = previous;
    }
}

CloneContext* CloneContext::Active()
{
    return activeContext;
}

void CloneContext::Remap()
{
    // Unlinked here already, so the destructor later finds another context active and leaves it
    // alone.
    activeContext = previous;
    for (WeakBase* handle : handles) {
        Object* target = handle->RawTarget();
        auto found = copies.find(target);
        // Handles to objects outside the copied hierarchy keep their target.
        if (found != copies.end()) {
            handle->Reset(found->second);
        }
    }
    handles.clear();
}

} // namespace engine

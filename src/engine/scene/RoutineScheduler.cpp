/*
 * Drives coroutines from start to end: each is resumed until it suspends again, and its promise
 * then says what it waits for. The Stop calls only mark entries. Sweep destroys the marked ones,
 * and only when no resume is on the stack, because a routine can stop itself or others while it
 * runs.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// The routine's own exception with the routine and its object named, so a crash report says which
// of the game's routines broke.
std::runtime_error NamedError(const Component& owner, const std::string& name,
                              const std::exception_ptr& error)
{
    std::string what = "an exception that is not a std::exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    return std::runtime_error("Routine " + name + " of " + owner.gameObject().name + " threw: " + what);
}
} // namespace

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine)
{
    // From here the scheduler owns the coroutine frame; the bare handle has no destructor, so
    // Sweep must destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    // Entries live behind unique_ptr so that the reference below survives the vector growing when
    // the routine starts others.
    entries.push_back(std::make_unique<Entry>(Entry{&owner, std::move(name), handle}));
    Entry& entry = *entries.back();
    RunUntilWait(entry);
    Sweep();
}

bool RoutineScheduler::RunUntilWait(Entry& entry)
{
    entry.isRunning = true;
    entry.handle.promise().wait = RoutineWait::NONE;
    ++depth;
    entry.handle.resume();
    --depth;
    entry.isRunning = false;
    if (entry.handle.done()) {
        entry.isStopped = true;
    }
    // The promise catches what the routine throws, so resume returns normally and depth is back in
    // balance before the named error is thrown.
    if (std::exception_ptr error = std::exchange(entry.handle.promise().error, nullptr)) {
        throw NamedError(*entry.owner, entry.name, error);
    }
    return !entry.isStopped;
}

void RoutineScheduler::Stop(const Component& owner, const std::string& name)
{
    for (auto& entry : entries) {
        if (entry->owner == &owner && entry->name == name) {
            // A routine that stops itself runs on to its next wait; the mark only keeps it from
            // being resumed.
            entry->isStopped = true;
        }
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner)
{
    for (auto& entry : entries) {
        if (entry->owner == &owner) {
            entry->isStopped = true;
        }
    }
    Sweep();
}

void RoutineScheduler::StopEverything()
{
    for (auto& entry : entries) {
        entry->isStopped = true;
    }
    Sweep();
}

void RoutineScheduler::ResumeDue(std::int64_t gameTicks, std::int64_t frame)
{
    const std::size_t count = entries.size(); // routines started now wait for the next pass
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.isStopped || entry.isRunning) {
            continue;
        }
        const auto& promise = entry.handle.promise();
        // A NextFrame wait made in frame 10 has wakeFrame 11, so a second pass in frame 10 leaves
        // it alone.
        const bool isDue = (promise.wait == RoutineWait::SECONDS && gameTicks >= promise.wakeTick) ||
                           (promise.wait == RoutineWait::NEXT_FRAME && frame >= promise.wakeFrame);
        if (isDue) {
            RunUntilWait(entry);
        }
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(std::int64_t frame)
{
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.isStopped || entry.isRunning) {
            continue;
        }
        const auto& promise = entry.handle.promise();
        // Each entry is visited once per pass, so a routine that waits again for the end of frame
        // 10 here is resumed in the pass of frame 11, where 10 <= 11 holds.
        if (promise.wait == RoutineWait::END_OF_FRAME && promise.wakeFrame <= frame) {
            RunUntilWait(entry);
        }
    }
    Sweep();
}

void RoutineScheduler::Sweep()
{
    if (depth > 0) {
        return;
    }
    // Destroying a frame runs the destructors of the routine's locals, which may call back into
    // the scheduler, so stopped entries leave the list first. With A and C live and B stopped,
    // entries becomes A, C and finished holds B.
    std::vector<std::unique_ptr<Entry>> finished;
    auto split = std::stable_partition(entries.begin(), entries.end(),
                                       [](const std::unique_ptr<Entry>& e) { return !e->isStopped; });
    std::move(split, entries.end(), std::back_inserter(finished));
    entries.erase(split, entries.end());
    for (auto& entry : finished) {
        entry->handle.destroy();
    }
}

int RoutineScheduler::Count() const
{
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->isStopped; }));
}

int RoutineScheduler::Count(const Component& owner, const std::string& name) const
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
        return !e->isStopped && e->owner == &owner && e->name == name;
    }));
}

} // namespace engine

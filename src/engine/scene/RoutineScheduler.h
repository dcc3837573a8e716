#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Runs the routines of all components. Each routine belongs to one component under one name.
class RoutineScheduler
{
public:
    ~RoutineScheduler();

    // Runs the routine until its first wait and keeps it if it has not finished.
    void Start(Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, const std::string& name);
    void StopAll(const Component& owner);
    void StopEverything();

    // Resumes routines whose game-time or next-frame wait is over (game time in TimeState ticks).
    void ResumeDue(std::int64_t gameTicks, std::int64_t frame);
    // Resumes routines waiting for the end of this frame.
    void ResumeEndOfFrame(std::int64_t frame);

    int Count() const;
    int Count(const Component& owner, const std::string& name) const;

private:
    struct Entry
    {
        const Component* owner;
        std::string name;
        Routine::Handle handle;
        bool isRunning = false;
        bool isStopped = false;
    };
    bool RunUntilWait(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    int depth = 0; // nesting of resumes; entries are only erased at depth 0
};

} // namespace engine

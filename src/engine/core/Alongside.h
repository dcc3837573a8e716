#pragma once

#include <future>
#include <system_error>

namespace engine {

// Starts a job on a thread of its own and returns its future; when no thread can be had, the job runs
// on the caller's thread when the future is asked for its result.
template <class Job> auto RunAlongside(Job job)
{
    try {
        return std::async(std::launch::async, job);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, job);
    }
}

} // namespace engine

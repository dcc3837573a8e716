#pragma once

#include <future>
#include <system_error>

namespace engine {

// Whether this build has threads: a browser build made without them has none, and its C++ library
// then waits forever on a job whose thread could not start, rather than failing.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif

// Starts a job on a thread of its own and returns its future; when no thread can be had, the job runs
// on the caller's thread when the future is asked for its result.
template <class Job> auto RunAlongside(Job job)
{
    if constexpr (!HAS_THREADS) {
        return std::async(std::launch::deferred, job);
    }
    try {
        return std::async(std::launch::async, job);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, job);
    }
}

} // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class RoutineWait
{
    NONE,
    SECONDS,
    NEXT_FRAME,
    END_OF_FRAME
};

// A routine: a C++20 coroutine run by the engine on behalf of a component. It resumes after the
// awaited condition: game seconds (standing still at time scale 0), the next frame, or the end of
// this frame.
class Routine
{
public:
    struct promise_type
    {
        RoutineWait wait = RoutineWait::NONE;
        std::int64_t wakeTick = 0;  // game time to resume at, for SECONDS
        std::int64_t wakeFrame = 0; // first frame to resume in, for NEXT_FRAME and END_OF_FRAME
        std::exception_ptr error;   // what the routine threw; the scheduler rethrows it named

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset()
    {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

// co_await WaitForSeconds(t): resumes once t seconds of game time have passed.
struct WaitForSeconds
{
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
    double seconds;
};

// co_await NextFrame(): resumes in the routine step of the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitForEndOfFrame(): resumes after this frame has been drawn.
struct WaitForEndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace engine

/*
 * Plays the host by queueing answers, each with a frame and a time, and posting them from Update
 * once both have come. CallMethod itself posts nothing, so a caller has finished its step before
 * its answer arrives. Known methods without an answer simply succeed.
 */
#include "game/services/DesktopHostActivity.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

const std::array<std::string, 6> HOST_METHODS = {"Init",      "OnPanelCha", "ChaPing",
                                                 "GameVideo", "KeFu",       "YinSi"};

double SteadySeconds()
{
    // A steady clock keeps a change of the system time from stretching or cutting a video.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

DesktopHostActivity::DesktopHostActivity(double videoSeconds, Clock clock)
    : videoSeconds(videoSeconds), clock(clock ? std::move(clock) : Clock(SteadySeconds))
{
}

double DesktopHostActivity::Now() const
{
    return clock();
}

bool DesktopHostActivity::CallMethod(const std::string& method, std::string& outError)
{
    calls.push_back(method);
    engine::Debug::Log("Host activity: " + method);
    if (failEveryCall) {
        outError = "no host";
        return false;
    }
    if (std::find(HOST_METHODS.begin(), HOST_METHODS.end(), method) == HOST_METHODS.end()) {
        outError = "the host has no method " + method;
        return false;
    }
    // A call in frame 100 is answered in frame 101 at the earliest, even when the video lasts 0
    // seconds.
    const std::int64_t nextFrame = engine::Engine::Current().time.frameCount + 1;
    if (method == "Init") {
        answers.push_back({nextFrame, 0.0, "InitCallBack", "1"});
    } else if (method == "GameVideo") {
        answers.push_back({nextFrame, Now() + videoSeconds, "GameVideoCallBack", ""});
    }
    return true;
}

void DesktopHostActivity::Update()
{
    const std::int64_t frame = engine::Engine::Current().time.frameCount;
    const double now = answers.empty() ? 0.0 : Now();
    std::vector<Answer> waiting;
    for (Answer& answer : answers) {
        // Until a post function is connected, due answers stay queued.
        if (answer.frame <= frame && answer.realTime <= now && post) {
            // The post function must not call CallMethod, which could grow the list during this
            // loop; the bridge's function only queues.
            post({CALLBACK_OBJECT, answer.methodName, answer.argument});
        } else {
            waiting.push_back(std::move(answer));
        }
    }
    answers = std::move(waiting);
}

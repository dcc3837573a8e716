#pragma once

#include "game/services/HostActivity.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The host on a desktop, where there is no phone activity: each call is written to the debug log;
// "Init" is answered with InitCallBack "1" on the next frame, "GameVideo" with GameVideoCallBack once
// a pretend video of videoSeconds of real time has run: at once (next frame) by default, as headless
// runs want; a windowed run installs it with WINDOW_VIDEO_SECONDS. Methods the host does not have
// fail, and with failEveryCall set every call fails as a missing host would.
class DesktopHostActivity : public HostActivity
{
public:
    using Clock = std::function<double()>; // seconds of real time

    // The object that carries the callback receiver in the menu.
    static constexpr const char* CALLBACK_OBJECT = "PANEL_TOP";
    static constexpr double WINDOW_VIDEO_SECONDS = 2.0;

    explicit DesktopHostActivity(double videoSeconds = 0.0, Clock clock = {});

    bool failEveryCall = false;
    double videoSeconds; // real seconds a pretend video runs, 0 or more

    void Connect(PostCallback newPost) override { post = std::move(newPost); }
    bool CallMethod(const std::string& method, std::string& outError) override;
    void Update() override;

    // The methods called so far, failed ones included, in order.
    const std::vector<std::string>& Calls() const { return calls; }

private:
    struct Answer
    {
        std::int64_t frame; // first frame it may be posted in
        double realTime;    // and the real time it waits for
        std::string methodName;
        std::string argument;
    };
    double Now() const;

    Clock clock;
    PostCallback post;
    std::vector<std::string> calls;
    std::vector<Answer> answers;
};

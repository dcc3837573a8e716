#pragma once

#include "engine/scene/Component.h"

#include <string>

// A developer's utility for any scene: every timeFactor seconds of game time it captures the whole
// screen and writes it as a PNG file named "Screenshot" + the frame's duration + ".png" into
// outputDirectory. No capture is taken while the game is paused. A file that cannot be written ends
// the cycle with an error line until the component is made again.
class AutoScreenshot : public engine::ComponentOf<AutoScreenshot>
{
public:
    static constexpr float OFF_AT_OR_BELOW = 2.0f; // seconds; a timeFactor this small switches it off

    float timeFactor = 10.0f;    // s of game time between captures, read afresh each cycle
    std::string outputDirectory; // without a trailing separator; empty: the user's pictures folder

    void Start() override;
    engine::Routine takeScreenshot();

    // "Screenshot" + the frame duration in the shortest form that reads back as the same float + ".png".
    static std::string FileName(float frameSeconds);
    int Written() const { return written; }

private:
    std::string Folder() const;

    int written = 0;
};

#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
}

namespace content {

// Holds the pictures that only decorate (icons, shading, backdrops) for the images of a UI made while no
// frame is drawn, and gives them once frames are: a headless run never makes them, so it stays as fast
// as without them, and a drawn run has them in place before its first frame. One sits on a canvas;
// the images may be anywhere under it.
class DrawnPictures : public engine::ComponentOf<DrawnPictures>
{
public:
    std::vector<std::pair<engine::Weak<engine::Image>, std::string>>
        pictures; // image, resources path; given out once

    void OnEnable() override { Apply(); }
    void Start() override { Apply(); } // the first scene of a drawn run is made before drawing starts

private:
    void Apply();
};

} // namespace content

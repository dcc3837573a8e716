#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <memory>

struct LoadingManagerSettings
{
    engine::Weak<engine::Text> text;     // the bar's value as a whole percentage, "57%"
    engine::Weak<engine::Slider> slider; // the progress bar, 0 to 1
    float loadingSpeed = 1.0f;           // share of the remaining way covered per second of game time
    float targetValue = 1.0f;

    bool operator==(const LoadingManagerSettings&) const = default;
};

// Controller of the loading scene "loadGame": loads the scene named by LoadName in the background and
// holds it back until the progress bar has filled, so the loading scene shows for at least ~4.5 s.
class LoadingManager : public engine::ComponentWith<LoadingManager, LoadingManagerSettings>
{
public:
    static constexpr float RELEASE_DISTANCE = 0.01f; // the bar snaps to the target this close to it

    std::shared_ptr<engine::AsyncOperation> operation; // the background load; none until it starts

    LoadingManager() = default;
    // A copy is a new loading controller with no load of its own.
    LoadingManager(const LoadingManager& other) : ComponentWith(other) {}

    void Start() override;
    void Update() override;

    engine::Routine AsyncLoading();

private:
    void MoveBar();
    void ReleaseScene();
};

/*
 * The bar keeps its own time and doesn't measure the load: Update eases it toward targetValue,
 * while the AsyncLoading routine runs the background load. The two meet only in operation, which
 * the routine creates with activation held back and MoveBar releases through ReleaseScene once the
 * bar is full.
 */
#include "game/services/LoadingManager.h"

#include "engine/Engine.h"
#include "game/data/SceneNames.h"
#include "game/services/LoadName.h"

#include <algorithm>
#include <cmath>

void LoadingManager::Start()
{
    const engine::Scene* scene = engine::Engine::Current().scenes.ActiveScene();
    if (scene && scene->Name() == SceneNames::LOADING) {
        StartRoutine("AsyncLoading", &LoadingManager::AsyncLoading);
    }
    targetValue = 1.0f;
}

engine::Routine LoadingManager::AsyncLoading()
{
    const std::string name = LoadName::LoadNameing.value_or("");
    engine::Debug::Log("加载的" + name);
    operation = engine::Engine::Current().scenes.LoadSceneAsync(name);
    operation->allowSceneActivation = false;
    // A failed load is done at once and the loading scene stays; a good one ends with this scene.
    while (!operation->IsDone()) {
        co_await engine::NextFrame();
    }
}

void LoadingManager::Update()
{
    MoveBar();
    if (engine::Text* label = text.Get()) {
        const float value = slider ? slider->Value() : 0.0f;
        label->text = std::to_string(static_cast<int>(value * 100.0f)) + "%";
    }
}

void LoadingManager::MoveBar()
{
    engine::Slider* bar = slider.Get();
    if (!bar || bar->Value() == targetValue) {
        return;
    }
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float factor = std::min(1.0f, static_cast<float>(engine::Time::DeltaTime()) * loadingSpeed);
    bar->SetValue(bar->Value() + (targetValue - bar->Value()) * factor);
    // Easing covers a share of what is left and would only creep closer; from 0 at speed 1 the
    // last hundredth is reached after about ln(100) = 4.6 s.
    if (std::fabs(targetValue - bar->Value()) < RELEASE_DISTANCE) {
        bar->SetValue(targetValue);
        ReleaseScene();
    }
}

void LoadingManager::ReleaseScene()
{
    if (operation) {
        operation->allowSceneActivation = true;
    }
}

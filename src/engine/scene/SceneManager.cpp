/*
 * Keeps the scene list and swaps one running scene for another. A load request only records what
 * is wanted and clears a request of the other kind, so at most one is pending. ProcessPending
 * carries it out, and both kinds end in Replace, which unloads the old scene, builds the new one
 * while it is not running and then starts it. A second scene holds the objects that outlive these
 * swaps.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

#include <chrono>

namespace engine {

namespace {

bool IsDeferred(const std::future<std::shared_ptr<void>>& prepared)
{
    // A zero wait on a deferred future reports its state without running its function.
    return prepared.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

} // namespace

SceneManager::SceneManager()
    : active(std::make_unique<Scene>("Untitled", -1)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1))
{
    active->isRunning = true;
    persistent->isRunning = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuild build, ScenePrepare prepare)
{
    if (IndexOf(name) >= 0) {
        Debug::LogError("Scene " + name + " is registered twice");
        return;
    }
    definitions.push_back({name, std::move(build), std::move(prepare)});
}

int SceneManager::IndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (definitions[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) const
{
    return buildIndex >= 0 && buildIndex < SceneCount() ? definitions[buildIndex].name : std::string();
}

void SceneManager::LoadScene(const std::string& name)
{
    const int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the scene list");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Debug::LogError("Scene index " + std::to_string(buildIndex) + " is not in the scene list");
        return;
    }
    pendingIndex = buildIndex;
    pendingAsync.reset(); // the latest request wins
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    auto operation = std::make_shared<AsyncOperation>();
    const int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the scene list");
        // An unknown name yields a finished operation, so a caller polling IsDone does not wait
        // forever; a load already pending stays.
        operation->isDone = true;
        return operation;
    }
    operation->buildIndex = index;
    if (const ScenePrepare& prepare = definitions[index].prepare) {
        // The task holds its own copies of the function and the progress pointer, so it depends on
        // neither the definition list nor the operation staying in place.
        auto progress = operation->prepareProgress;
        operation->prepared = std::async(hasPrepareThread ? std::launch::async : std::launch::deferred,
                                         [prepare, progress] { return prepare(*progress); });
    }
    pendingIndex = -1;
    pendingAsync = operation;
    return operation;
}

void SceneManager::LoadSceneNow(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Debug::LogError("Scene index " + std::to_string(buildIndex) + " is not in the scene list");
        return;
    }
    std::shared_ptr<void> prepared;
    if (const ScenePrepare& prepare = definitions[buildIndex].prepare) {
        std::atomic<float> progress{0.0f};
        prepared = prepare(progress);
    }
    Replace(buildIndex, prepared);
}

Scene& SceneManager::TargetScene()
{
    if (building) {
        return *building;
    }
    // active is empty once UnloadAll has unloaded it; objects made during the rest of the shutdown
    // then land in the persistent scene.
    return active ? *active : *persistent;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> scenes;
    if (active) {
        scenes.push_back(active.get());
    }
    scenes.push_back(persistent.get());
    return scenes;
}

void SceneManager::ProcessPending()
{
    if (pendingAsync) {
        AsyncOperation& operation = *pendingAsync;
        bool isReady = true;
        // wait() runs a deferred preparation on this thread, even if activation is still held
        // back. A threaded one is waited for only when activation is allowed and
        // isBackgroundLoadAwaited is set.
        if (operation.prepared.valid() &&
            ((operation.allowSceneActivation && isBackgroundLoadAwaited) || IsDeferred(operation.prepared))) {
            operation.prepared.wait();
        }
        if (operation.prepared.valid()) {
            isReady = operation.prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }
        // Preparation fills the first 0.9: a reported 0.5 gives 0.45, and values above 1 are cut
        // off.
        operation.progress = isReady ? 0.9f : 0.9f * std::min(1.0f, operation.prepareProgress->load());
        if (isReady && operation.allowSceneActivation) {
            // The request is taken out first, so a load asked for while the new scene is built or
            // wakes stays pending for the next call.
            std::shared_ptr<AsyncOperation> keep = std::move(pendingAsync);
            std::shared_ptr<void> prepared = keep->prepared.valid() ? keep->prepared.get() : nullptr;
            Replace(keep->buildIndex, prepared);
            keep->progress = 1.0f;
            keep->isDone = true;
        }
        return;
    }
    if (pendingIndex >= 0) {
        const int index = pendingIndex;
        pendingIndex = -1;
        LoadSceneNow(index);
    }
}

void SceneManager::Unload(std::unique_ptr<Scene>& scene)
{
    if (!scene) {
        return;
    }
    // The scene stays the target of new objects while it goes, so what OnDisable or OnDestroy makes
    // goes with it; it no longer runs, so those objects never wake.
    scene->isRunning = false;
    SceneRuntime& engine = SceneRuntime::Current();
    // Roots go from last to first, and the list is checked anew each time because callbacks may
    // add more.
    while (!scene->roots.empty()) {
        engine.DestroyNow(*scene->roots.back());
    }
    scene.reset();
}

void SceneManager::Replace(int buildIndex, const std::shared_ptr<void>& prepared)
{
    Unload(active);
    active = std::make_unique<Scene>(definitions[buildIndex].name, buildIndex);
    building = active.get();
    definitions[buildIndex].build(prepared);
    building = nullptr;
    // Counted before Run, so waking objects already see the new number.
    ++loadCount;
    active->Run();
}

void SceneManager::UnloadAll()
{
    // If this was the last reference, the future's destructor waits for a preparation still
    // running on its thread.
    pendingAsync.reset();
    pendingIndex = -1;
    Unload(active);
    Unload(persistent);
    // PersistentScene and TargetScene dereference this pointer, so it must not stay empty.
    persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

void DontDestroyOnLoad(GameObject& object)
{
    if (object.transform().Parent()) {
        Debug::LogError("DontDestroyOnLoad needs a root object, not " + object.name);
        return;
    }
    Scene& persistent = SceneRuntime::Current().scenes.PersistentScene();
    Scene* from = object.scene();
    if (from == &persistent || !from) {
        return;
    }
    persistent.AddRoot(from->TakeRoot(object));
    object.SetSceneRecursive(&persistent);
}

} // namespace engine

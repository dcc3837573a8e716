#pragma once

#include "engine/core/Alongside.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Work a scene can do off the main thread before it is built (files, meshes, collision shapes). It
// may raise progress from 0 to 1 as it goes; what it returns is handed to the builder.
using ScenePrepare = std::function<std::shared_ptr<void>(std::atomic<float>& progress)>;
// Creates the scene's objects on the main thread; prepared is what ScenePrepare returned, or null.
using SceneBuild = std::function<void(const std::shared_ptr<void>& prepared)>;

// A background scene load. Progress runs to 0.9 while preparing and waits there until
// allowSceneActivation is set; the scene then replaces the current one at the end of the frame.
class AsyncOperation
{
public:
    float Progress() const { return progress; }
    bool IsDone() const { return isDone; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex = -1;
    float progress = 0.0f;
    bool isDone = false;
    std::shared_ptr<std::atomic<float>> prepareProgress = std::make_shared<std::atomic<float>>(0.0f);
    std::future<std::shared_ptr<void>> prepared;
};

// The ordered list of scenes (the build index), the running scene and the scene of objects that
// survive loads. Loads take effect at the end of the frame.
class SceneManager
{
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, SceneBuild build, ScenePrepare prepare = {});
    int SceneCount() const { return static_cast<int>(definitions.size()); }
    int IndexOf(const std::string& name) const; // -1 when not registered
    std::string NameOf(int buildIndex) const;

    // Replace the running scene at the end of this frame. A bad name or index is an error line.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds and runs a scene right now; for start-up and tests.
    void LoadSceneNow(int buildIndex);

    Scene* ActiveScene() const { return active.get(); }
    Scene& PersistentScene() { return *persistent; }
    // Where new root objects go: the scene being built, else the running one.
    Scene& TargetScene();
    std::vector<Scene*> LoadedScenes() const;
    int LoadCount() const { return loadCount; }
    bool IsLoadPending() const { return pendingIndex >= 0 || pendingAsync != nullptr; }
    // Headless runs set this: a background load whose switch is released waits for its preparation at
    // the end of the frame instead of letting frames run on, so the frame it takes over in does not
    // depend on how fast the machine prepares it.
    bool isBackgroundLoadAwaited = false;
    // A background preparation runs on a thread of its own. Without one (a browser build made without
    // threads) it runs on the main thread at the end of the frame that asked for it, once that frame
    // was drawn.
    bool hasPrepareThread = HAS_THREADS;

    // End-of-frame step: carries out a requested load when its time has come.
    void ProcessPending();
    // Unloads everything, the surviving scene included; at shutdown.
    void UnloadAll();

private:
    struct Definition
    {
        std::string name;
        SceneBuild build;
        ScenePrepare prepare;
    };
    void Replace(int buildIndex, const std::shared_ptr<void>& prepared);
    void Unload(std::unique_ptr<Scene>& scene);

    std::vector<Definition> definitions;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingAsync;
    int loadCount = 0;
};

// Moves a root object into the scene that survives loads.
void DontDestroyOnLoad(class GameObject& object);

} // namespace engine

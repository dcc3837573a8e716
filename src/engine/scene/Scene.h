#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: its root objects in creation order. A scene that is not running (while it is
// being built, or the template store) keeps its objects inactive in hierarchy.
class Scene
{
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    bool IsRunning() const { return isRunning; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    // Starts the scene: its active objects wake up in hierarchy order.
    void Run();

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class SceneRuntime;
    friend class Instantiator;
    friend void DontDestroyOnLoad(GameObject&);

    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void AddRoot(std::unique_ptr<GameObject> object);

    std::string name;
    int buildIndex;
    bool isRunning = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace engine

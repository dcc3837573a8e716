#pragma once

#include "engine/core/Picture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// Templates and pictures by path ("Cars/3", "Avatars/0"). Content registers how to make each; it is
// made on first load and kept. A template is an object hierarchy that no scene runs.
class ResourceStore
{
public:
    using TemplateBuild = std::function<void(GameObject& root)>;
    using PictureMake = std::function<std::shared_ptr<Picture>()>;

    ~ResourceStore();
    void RegisterTemplate(const std::string& path, TemplateBuild build);
    void RegisterPicture(const std::string& path, PictureMake make);
    bool Has(const std::string& path) const;

    // The template, or nullptr with an error line when the path is unknown.
    GameObject* LoadTemplate(const std::string& path);
    std::shared_ptr<Picture> LoadPicture(const std::string& path);
    void Clear();

private:
    std::map<std::string, TemplateBuild> templateBuilders;
    std::map<std::string, PictureMake> pictureMakers;
    std::map<std::string, std::unique_ptr<GameObject>> templates;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
};

// The game's entry points to the running engine's resources.
struct Resources
{
    static GameObject* Load(const std::string& path);
    static std::shared_ptr<Picture> LoadPicture(const std::string& path);
};

} // namespace engine

/*
 * Makes templates and pictures on first request and serves the kept result afterwards. Registering
 * stores only a maker function; a load checks the cache, then runs the maker. Clear empties the
 * caches but not the registrations, so later loads build again.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

ResourceStore::~ResourceStore()
{
    Clear();
}

void ResourceStore::RegisterTemplate(const std::string& path, TemplateBuild build)
{
    templateBuilders[path] = std::move(build);
    // Destroys the old hierarchy, so pointers from earlier loads must not be used after the path
    // is registered again.
    templates.erase(path);
}

void ResourceStore::RegisterPicture(const std::string& path, PictureMake make)
{
    pictureMakers[path] = std::move(make);
    pictures.erase(path);
}

bool ResourceStore::Has(const std::string& path) const
{
    return templateBuilders.count(path) > 0 || pictureMakers.count(path) > 0;
}

GameObject* ResourceStore::LoadTemplate(const std::string& path)
{
    if (auto found = templates.find(path); found != templates.end()) {
        return found->second.get();
    }
    auto builder = templateBuilders.find(path);
    if (builder == templateBuilders.end()) {
        Debug::LogError("Resource not found: " + path);
        return nullptr;
    }
    const std::size_t slash = path.rfind('/');
    // "Cars/3" names the root "3"; a path without a slash is used whole.
    auto root = std::make_unique<GameObject>(slash == std::string::npos ? path : path.substr(slash + 1));
    GameObject& ref = *root;
    // Stored before the builder runs, so a builder that loads its own path gets this unfinished
    // root instead of recursing without end.
    templates[path] = std::move(root);
    builder->second(ref);
    return &ref;
}

std::shared_ptr<Picture> ResourceStore::LoadPicture(const std::string& path)
{
    if (auto found = pictures.find(path); found != pictures.end()) {
        return found->second;
    }
    auto maker = pictureMakers.find(path);
    if (maker == pictureMakers.end()) {
        Debug::LogError("Picture not found: " + path);
        return nullptr;
    }
    std::shared_ptr<Picture> picture = maker->second();
    if (picture && picture->name.empty()) {
        picture->name = path;
    }
    // A null result is kept too, so its maker is not run again on the next load.
    pictures[path] = picture;
    return picture;
}

void ResourceStore::Clear()
{
    templates.clear();
    pictures.clear();
}

GameObject* Resources::Load(const std::string& path)
{
    return SceneRuntime::Current().resources.LoadTemplate(path);
}

std::shared_ptr<Picture> Resources::LoadPicture(const std::string& path)
{
    return SceneRuntime::Current().resources.LoadPicture(path);
}

} // namespace engine

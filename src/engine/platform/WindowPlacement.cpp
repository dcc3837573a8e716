/*
 * Keeps the window's size, position and fullscreen state in a small JSON file between runs. Load
 * parses the file and has FromJson check each value before any is used, so a placement comes back
 * whole or not at all. Save writes the same keys that FromJson reads, so a change to one must be
 * matched in the other. The default path comes from UserFolder, under the user's configuration
 * folder.
 */
#include "engine/platform/WindowPlacement.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

bool InRange(const nlohmann::json& value, int low, int high)
{
    return value.is_number_integer() && value.get<long long>() >= low && value.get<long long>() <= high;
}

std::optional<WindowPlacement> FromJson(const nlohmann::json& json)
{
    using P = WindowPlacement;
    // The object test must come first, as value() throws on other JSON types. A missing key yields
    // null, which fails the range and boolean tests, so all three keys are required.
    if (!json.is_object() || !InRange(json.value("width", nlohmann::json()), P::MIN_SIDE, P::MAX_SIDE) ||
        !InRange(json.value("height", nlohmann::json()), P::MIN_SIDE, P::MAX_SIDE) ||
        !json.value("fullscreen", nlohmann::json()).is_boolean()) {
        return std::nullopt;
    }
    P placement;
    placement.width = json["width"].get<int>();
    placement.height = json["height"].get<int>();
    placement.isFullscreen = json["fullscreen"].get<bool>();
    const nlohmann::json x = json.value("x", nlohmann::json());
    const nlohmann::json y = json.value("y", nlohmann::json());
    // The position is optional but comes as a pair: with both absent or null the placement has
    // none, while a lone x or an out-of-range y rejects the whole file.
    if (InRange(x, -P::MAX_OFFSET, P::MAX_OFFSET) && InRange(y, -P::MAX_OFFSET, P::MAX_OFFSET)) {
        placement.x = x.get<int>();
        placement.y = y.get<int>();
    } else if (!x.is_null() || !y.is_null()) {
        return std::nullopt;
    }
    return placement;
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path, bool* outIsUnreadable)
{
    std::error_code error;
    // A missing file is the normal first run, so it is neither logged nor reported as unreadable.
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path);
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    std::optional<WindowPlacement> placement = json.is_discarded() ? std::nullopt : FromJson(json);
    if (!placement) {
        Debug::LogError("The window settings in " + path +
                        " cannot be read; the window opens at its defaults and the file is left as it is");
        // Only ever set to true, so the caller must start it at false.
        if (outIsUnreadable) {
            *outIsUnreadable = true;
        }
    }
    return placement;
}

bool WindowPlacement::Save(const std::string& path) const
{
    nlohmann::json json = {{"width", width}, {"height", height}, {"fullscreen", isFullscreen}};
    if (x && y) {
        json["x"] = *x;
        json["y"] = *y;
    }
    const std::filesystem::path target(path);
    // Written beside the target and then renamed over it, so a failed write leaves the earlier
    // settings untouched. Being in the same folder keeps the rename within one file system.
    const std::filesystem::path temporary = target.string() + ".new";
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
    }
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << json.dump(2) << '\n';
        // Flushing brings out errors still hidden in the buffer, and a file that failed to open is
        // caught here too. The enclosing block closes the stream before the rename.
        if (!file.flush()) {
            Debug::LogError("Cannot write the window settings to " + temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // The message is built first because remove reuses error.
        Debug::LogError("Cannot write the window settings to " + path + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::string WindowPlacement::Text() const
{
    // Gives, for example, "1280x720 at 40,60, fullscreen".
    std::string text = std::to_string(width) + "x" + std::to_string(height);
    if (x && y) {
        text += " at " + std::to_string(*x) + "," + std::to_string(*y);
    }
    return isFullscreen ? text + ", fullscreen" : text;
}

std::string UserConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config/gridlight", "gridlight");
}

std::string DefaultWindowPlacementPath()
{
    return UserConfigFolder() + "/window.json";
}

} // namespace engine

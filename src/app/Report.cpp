/*
 * Builds the engine's part of the run report, dumps the settings store as JSON, and writes JSON to
 * a file or to standard output. Stored keys and values may hold bytes that are not UTF-8, which
 * JSON text cannot carry, so the dump escapes them and hands back the keys concerned. Writing
 * reports failure through its result and a reason.
 */
#include "app/Report.h"

#include "engine/Engine.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/TextEscape.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

namespace app {

namespace {

// The text as a JSON string can hold it; false when it had to be escaped.
bool ShownText(const std::string& text, std::string& outShown)
{
    if (engine::IsUtf8(text)) {
        outShown = text;
        return true;
    }
    // Escaping here keeps the odd bytes readable; left as they are, WriteJson would put
    // replacement characters in their place.
    outShown = engine::EscapeText(text);
    return false;
}

// outIsEscaped is written only for text and blobs, so the caller must set it to false first. A
// blob that happens to be valid UTF-8 is shown as plain text.
nlohmann::json ShownValue(const engine::SettingValue& value, bool& outIsEscaped)
{
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    std::string shown;
    if (const auto* text = std::get_if<std::string>(&value)) {
        outIsEscaped = !ShownText(*text, shown);
        return shown;
    }
    const auto& other = std::get<engine::OtherSettingValue>(value);
    switch (other.kind) {
    case engine::OtherSettingValue::Kind::REAL:
        return other.real;
    case engine::OtherSettingValue::Kind::BLOB:
        outIsEscaped = !ShownText(other.bytes, shown);
        return shown;
    case engine::OtherSettingValue::Kind::NULL_VALUE:
        break;
    }
    return nullptr;
}

} // namespace

nlohmann::json EngineReport(const engine::Engine& engine, double wallSeconds)
{
    nlohmann::json report;
    const engine::Scene* scene = engine.scenes.ActiveScene();
    report["scene"] = scene ? scene->Name() : "";
    report["frames"] = engine.time.frameCount;
    report["gameSeconds"] = engine.time.GameTime();      // scaled: stands still while the game is paused
    report["frameSeconds"] = engine.time.UnscaledTime(); // the frames' own time, whatever the scale
    report["wallSeconds"] = wallSeconds;
    report["physicsSteps"] = engine.time.physicsSteps;
    return report;
}

nlohmann::json StoreDump(const engine::SettingsStore& store, std::vector<std::string>& outOddKeys)
{
    // Made an object at once, so an empty store gives {} and not null.
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [key, value] : store.All()) {
        std::string shownKey;
        const bool isKeyEscaped = !ShownText(key, shownKey);
        bool isValueEscaped = false;
        dump[shownKey] = ShownValue(value, isValueEscaped);
        // A key is listed once even when both it and its value were escaped, and in its shown
        // form, so it can be found in the dump.
        if (isKeyEscaped || isValueEscaped) {
            outOddKeys.push_back(shownKey);
        }
    }
    return dump;
}

bool WriteJson(const nlohmann::json& json, const std::string& path, std::string& outWhy)
{
    // Real numbers that are not finite have no JSON form and come out as null.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (path == "-") {
        // The flush forces the output through before the stream is tested.
        std::cout << text << std::flush;
        if (!std::cout) {
            outWhy = std::strerror(errno);
            return false;
        }
        return true;
    }
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) {
        outWhy = std::strerror(errno);
        return false;
    }
    file << text;
    // Closing writes out what is still buffered, so a full disk may show only now; the check has
    // to come after it.
    file.close();
    if (file.fail()) {
        outWhy = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace app

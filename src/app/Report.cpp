/*
 * Collects engine counters and stored settings as JSON and writes such JSON to a file or standard
 * output.
 */
#include "app/Report.h"

#include "engine/core/Engine.h"

#include <fstream>
#include <iostream>

namespace app {

nlohmann::json EngineReport(const engine::Engine& engine, double wallSeconds)
{
    nlohmann::json report;
    const engine::Scene* scene = engine.scenes.ActiveScene();
    // Without an active scene the name is an empty string, so the key is present either way.
    report["scene"] = scene ? scene->Name() : "";
    report["frames"] = engine.time.frameCount;
    report["gameSeconds"] = engine.time.unscaledTime;
    report["wallSeconds"] = wallSeconds;
    report["physicsSteps"] = engine.time.physicsSteps;
    return report;
}

nlohmann::json StoreDump(const engine::SettingsStore& store)
{
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [key, value] : store.All()) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            dump[key] = *number;
        } else {
            // Relies on a value being either an integer or a string; std::get throws on another
            // type.
            dump[key] = std::get<std::string>(value);
        }
    }
    return dump;
}

bool WriteJson(const nlohmann::json& json, const std::string& path)
{
    const std::string text = json.dump(2) + "\n";
    if (path == "-") {
        // The flush comes before the stream is tested, so the result covers the actual write.
        std::cout << text << std::flush;
        return bool(std::cout);
    }
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    file << text;
    return bool(file);
}

} // namespace app

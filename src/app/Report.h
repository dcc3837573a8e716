#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace app {

// The run's JSON summary: the engine's counters, then whatever the game adds.
nlohmann::json EngineReport(const engine::Engine& engine, double wallSeconds);
// Every key of the store with its value, sorted by key: integers as numbers, texts as strings, real
// numbers as numbers, NULL as null and blobs as texts. A key or text that is not UTF-8 is shown with
// its other bytes as \xNN (and a backslash as \\); outOddKeys names the keys that were.
nlohmann::json StoreDump(const engine::SettingsStore& store, std::vector<std::string>& outOddKeys);
// Writes to the path, or standard output for "-"; false, with outWhy, when not all of it was written.
bool WriteJson(const nlohmann::json& json, const std::string& path, std::string& outWhy);

} // namespace app

#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace app {

// The run's JSON summary: the engine's counters, then whatever the game adds.
nlohmann::json EngineReport(const engine::Engine& engine, double wallSeconds);
// Every key of the store with its value, sorted by key.
nlohmann::json StoreDump(const engine::SettingsStore& store);
// Writes to the path, or standard output for "-"; false on an I/O error.
bool WriteJson(const nlohmann::json& json, const std::string& path);

} // namespace app

/*
 * Typed reads sit on top of the virtual Find: each getter fetches the variant, checks which type
 * it holds and falls back to the caller's default. The static Settings functions pass their calls
 * to the store of the current engine, so they need a running engine that has a store.
 */
#include "engine/core/SettingsStore.h"

#include "engine/core/Engine.h"

#include <limits>

namespace engine {

int SettingsStore::GetInt(const std::string& key, int defaultValue) const
{
    const std::optional<SettingValue> value = Find(key);
    if (!value || !std::holds_alternative<std::int64_t>(*value)) {
        return defaultValue;
    }
    const std::int64_t stored = std::get<std::int64_t>(*value);
    // A store can hold integers wider than an int, for instance 3000000000 where int has 32 bits;
    // such a value reads as the default instead of being cut down to a wrong number.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(stored);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const std::optional<SettingValue> value = Find(key);
    if (!value || !std::holds_alternative<std::string>(*value)) {
        return defaultValue;
    }
    return std::get<std::string>(*value);
}

// Hands out a copy, so a later Put or DeleteKey does not affect a value already read.
std::optional<SettingValue> MemorySettingsStore::Find(const std::string& key) const
{
    auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

namespace {
SettingsStore& Store()
{
    return *Engine::Current().settings;
}
} // namespace

int Settings::GetInt(const std::string& key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}
std::string Settings::GetString(const std::string& key, const std::string& defaultValue)
{
    return Store().GetString(key, defaultValue);
}
bool Settings::HasKey(const std::string& key)
{
    return Store().HasKey(key);
}
void Settings::SetInt(const std::string& key, int value)
{
    Store().SetInt(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value)
{
    Store().SetString(key, value);
}
void Settings::DeleteKey(const std::string& key)
{
    Store().DeleteKey(key);
}

} // namespace engine

/*
 * Defines a storage interface whose typed getters and setters are written once on top of the
 * virtual Find and Put, so a concrete store supplies only raw access to variants. An int is
 * widened to 64 bits on its way in and range-checked on its way out. One implementation over a
 * plain map is included, and a set of static functions gives access without a store reference.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int64_t, std::string>;

// A key-value store of integers and texts. A read of a key that holds the other type gives the default.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // True for a key of either type, so GetInt can still give its default for a key that exists.
    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    void SetInt(const std::string& key, int value) { Put(key, SettingValue(std::int64_t{value})); }
    void SetString(const std::string& key, const std::string& value) { Put(key, SettingValue(value)); }

    // Must give nullopt for a key that is not stored, since the getters and HasKey rely on that.
    virtual std::optional<SettingValue> Find(const std::string& key) const = 0;
    virtual void Put(const std::string& key, const SettingValue& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::map<std::string, SettingValue> All() const = 0;
};

// Keeps everything in memory; for tests.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<SettingValue> Find(const std::string& key) const override;
    // Replaces the whole variant, so a key can change type: after SetInt and then SetString,
    // GetInt gives its default.
    void Put(const std::string& key, const SettingValue& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    std::map<std::string, SettingValue> All() const override { return values; }

private:
    std::map<std::string, SettingValue> values;
};

// The game's entry points to the running engine's store.
struct Settings
{
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

} // namespace engine

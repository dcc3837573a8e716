/*
 * Every write goes through Apply, which changes the in-memory map at once, remembers the key's
 * value from before the batch and queues the change. Each write opens a batch of its own, so the
 * depth counter alone decides when to commit: at zero the queue goes to the back end's Save. If
 * that fails, RollBack puts the remembered values back. Reads are answered from the map. Settings
 * forwards to the running engine's store.
 */
#include "engine/core/SettingsStore.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/TextEscape.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <sstream>

namespace engine {

namespace {

constexpr std::size_t SHOWN_TEXT = 60; // characters of a text an error line shows
constexpr std::size_t NAMED_KEYS = 6;  // keys a failed commit's error line names

std::string Shortened(const std::string& text)
{
    return ShortText(text, SHOWN_TEXT);
}

std::string KeyList(const std::vector<std::string>& keys)
{
    std::string list;
    for (std::size_t i = 0; i < keys.size() && i < NAMED_KEYS; ++i) {
        // Eight keys give six names and then " and 2 more".
        list += (i ? ", " : "") + EscapeText(keys[i]);
    }
    if (keys.size() > NAMED_KEYS) {
        list += " and " + std::to_string(keys.size() - NAMED_KEYS) + " more";
    }
    return list;
}

} // namespace

std::string DescribeSettingValue(const SettingValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return "the integer " + std::to_string(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return "the text \"" + Shortened(*text) + "\"";
    }
    const auto& other = std::get<OtherSettingValue>(value);
    switch (other.kind) {
    case OtherSettingValue::Kind::REAL: {
        std::ostringstream real;
        // 17 significant digits tell any two doubles apart: 0.1 shows as 0.10000000000000001.
        real.precision(17);
        real << other.real;
        return "the real number " + real.str();
    }
    case OtherSettingValue::Kind::BLOB:
        return "a blob of " + std::to_string(other.bytes.size()) + " bytes";
    case OtherSettingValue::Kind::NULL_VALUE:
        return "NULL";
    }
    return "a value";
}

std::optional<SettingValue> SettingsStore::Find(const std::string& key) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const auto* number = std::get_if<std::int64_t>(&found->second);
    // Checked before the cast: 3000000000 fits the stored 64 bits but not a 32-bit int, so it
    // gives the default instead of a changed number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        ReportKind(key, found->second, number ? "an integer in the game's range" : "an integer",
                   std::to_string(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(*number);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    std::string shownDefault = Shortened(defaultValue);
    shownDefault.insert(shownDefault.begin(), '"');
    shownDefault.push_back('"');
    ReportKind(key, found->second, "a text", shownDefault);
    return defaultValue;
}

void SettingsStore::ReportKind(const std::string& key, const SettingValue& value, const char* wanted,
                               const std::string& shownDefault) const
{
    // The insert succeeds only for a key not yet reported. ReportBadValue shares this set, so
    // either report silences the other until the key is written again.
    if (reported.insert(key).second) {
        Debug::LogError(Name() + ": key " + EscapeText(key) + " holds " + DescribeSettingValue(value) +
                        ", not " + wanted + "; it reads as " + shownDefault);
    }
}

void SettingsStore::ReportBadValue(const std::string& key, const std::string& line) const
{
    if (reported.insert(key).second) {
        Debug::LogError(Name() + ": " + line);
    }
}

bool SettingsStore::Put(const std::string& key, const SettingValue& value)
{
    return Apply(key, value);
}

bool SettingsStore::DeleteKey(const std::string& key)
{
    return Apply(key, std::nullopt);
}

bool SettingsStore::DeleteAll()
{
    // This batch encloses the one each Apply opens, so all the deletions become one commit.
    BeginBatch();
    // The keys are copied first because Apply erases from values, which would invalidate an
    // iterator walking it.
    std::vector<std::string> keys;
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    for (const std::string& key : keys) {
        Apply(key, std::nullopt);
    }
    return EndBatch();
}

bool SettingsStore::Apply(const std::string& key, std::optional<SettingValue> value)
{
    BeginBatch();
    // Only a key's first write in a batch records its value. Going from 1 to 2 to 3 keeps 1, which
    // is what a rollback must restore; an empty optional records that the key was absent.
    if (earlier.count(key) == 0) {
        earlier[key] = Find(key);
    }
    if (value) {
        values[key] = *value;
    } else {
        values.erase(key);
    }
    reported.erase(key); // a new value gets its own report
    // The value is moved from here, so this has to follow its use above.
    pending.push_back({key, std::move(value)});
    return EndBatch();
}

void SettingsStore::BeginBatch()
{
    ++depth;
}

bool SettingsStore::EndBatch()
{
    assert(depth > 0 && "EndBatch without BeginBatch");
    if (depth <= 0) {
        return false;
    }
    if (--depth > 0) {
        return true;
    }
    return Commit();
}

bool SettingsStore::Commit()
{
    // A batch without writes succeeds without calling Save or the listener.
    if (pending.empty()) {
        earlier.clear();
        return true;
    }
    std::string error;
    if (Save(pending, error)) {
        // Emptied before the listener runs, so a write made from it starts a fresh queue and does
        // not save these changes again.
        pending.clear();
        earlier.clear();
        if (committed) {
            committed();
        }
        return true;
    }
    std::vector<std::string> keys; // in the order they were first written
    for (const Change& change : pending) {
        // A linear search keeps the order of first writing, which a sorted set would lose.
        if (std::find(keys.begin(), keys.end(), change.key) == keys.end()) {
            keys.push_back(change.key);
        }
    }
    // The keys are gathered before this, since it empties the queue. The failed changes are
    // dropped, not tried again with the next commit.
    RollBack();
    Debug::LogError(Name() + " cannot save " + KeyList(keys) + " (" + error +
                    "); they keep their earlier values");
    return false;
}

void SettingsStore::RollBack()
{
    for (auto& [key, value] : earlier) {
        if (value) {
            values[key] = std::move(*value);
        } else {
            values.erase(key);
        }
    }
    pending.clear();
    earlier.clear();
}

namespace {
SettingsStore& Store()
{
    return *EngineCore::Current().settings;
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
bool Settings::SetInt(const std::string& key, int value)
{
    return Store().SetInt(key, value);
}
bool Settings::SetString(const std::string& key, const std::string& value)
{
    return Store().SetString(key, value);
}
bool Settings::DeleteKey(const std::string& key)
{
    return Store().DeleteKey(key);
}
void Settings::ReportBadValue(const std::string& key, const std::string& line)
{
    Store().ReportBadValue(key, line);
}

} // namespace engine

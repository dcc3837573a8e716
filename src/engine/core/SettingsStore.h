#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A value of a kind the game never stores (a real number, a blob or NULL), as a store file held it. It is
// kept as found until its key is written again; reading it as an integer or a text gives the default.
struct OtherSettingValue
{
    enum class Kind
    {
        REAL,
        BLOB,
        NULL_VALUE
    };
    Kind kind = Kind::NULL_VALUE;
    double real = 0.0;
    std::string bytes; // a blob's bytes

    bool operator==(const OtherSettingValue&) const = default;
};

using SettingValue = std::variant<std::int64_t, std::string, OtherSettingValue>;

// What a value is, for error lines: "the integer 5", "the text "abc"", "the real number 2.5",
// "a blob of 3 bytes", "NULL". Long texts are cut short; bytes that are not UTF-8 are escaped.
std::string DescribeSettingValue(const SettingValue& value);

// A key-value store of integers and texts, kept in memory and saved by its back end.
//
// Outside a batch every write is its own commit. Inside a batch (see SettingsBatch) writes change what
// the store reads at once, and the outermost batch commits them together, in the order they were made:
// all are kept or none. A commit that fails leaves every key it held with its earlier value, with one
// error line, so what the store reads is always what its back end holds.
//
// A read of a key that holds another kind of value (or an integer outside int) gives the default, with
// one error line per key naming what it holds.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const { return values.count(key) > 0; }
    std::optional<SettingValue> Find(const std::string& key) const;
    // One error line (store name, then the line) for a key whose value the reader cannot use, the
    // first time only: a later read of the same value stays quiet, a new value is reported afresh.
    void ReportBadValue(const std::string& key, const std::string& line) const;
    const std::map<std::string, SettingValue>& All() const { return values; }

    // False when the write could not be committed. Inside a batch it is committed with the batch, and
    // these say true.
    bool SetInt(const std::string& key, int value) { return Put(key, SettingValue(std::int64_t{value})); }
    bool SetString(const std::string& key, const std::string& value) { return Put(key, SettingValue(value)); }
    bool Put(const std::string& key, const SettingValue& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // Used by SettingsBatch. EndBatch ends the innermost batch; the outermost commits. It returns false
    // when the outermost commit failed; an inner batch returns true, its fate is the outermost's.
    void BeginBatch();
    bool EndBatch();
    bool IsInBatch() const { return depth > 0; }

    // Called after each commit that was kept: each write outside a batch, each outermost batch. The
    // browser build copies the store's file to the page's lasting storage from here.
    void SetCommitListener(std::function<void()> listener) { committed = std::move(listener); }

protected:
    struct Change
    {
        std::string key;
        std::optional<SettingValue> value; // none: the key is deleted
    };

    // Makes the changes durable together, in order, or none of them; false with outError when none is.
    virtual bool Save(const std::vector<Change>& changes, std::string& outError) = 0;
    // How error lines name the store.
    virtual std::string Name() const { return "Settings store"; }

    // For a back end filling the store from what it holds.
    void Load(std::map<std::string, SettingValue> loaded) { values = std::move(loaded); }

private:
    bool Apply(const std::string& key, std::optional<SettingValue> value);
    bool Commit();
    void RollBack();
    // One error line for a key read as a kind it does not hold, the first time only.
    void ReportKind(const std::string& key, const SettingValue& value, const char* wanted,
                    const std::string& shownDefault) const;

    std::map<std::string, SettingValue> values;
    std::vector<Change> pending;                                // the open batch's writes, in order
    std::map<std::string, std::optional<SettingValue>> earlier; // each changed key's value before it
    int depth = 0;
    std::function<void()> committed;
    mutable std::set<std::string> reported; // keys whose wrong kind has had its error line
};

// Keeps everything in memory; for tests.
class MemorySettingsStore : public SettingsStore
{
protected:
    bool Save(const std::vector<Change>&, std::string&) override { return true; }
};

// The game's entry points to the running engine's store.
struct Settings
{
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static bool SetInt(const std::string& key, int value);
    static bool SetString(const std::string& key, const std::string& value);
    static bool DeleteKey(const std::string& key);
    static void ReportBadValue(const std::string& key, const std::string& line);
};

} // namespace engine

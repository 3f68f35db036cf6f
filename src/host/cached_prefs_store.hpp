#pragma once

#include "host/prefs.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace host {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Exact equality: floats compare by bit pattern, so -0.0f differs from 0.0f.
bool SamePrefValue(const PrefValue& a, const PrefValue& b);

// The changes made since the last successful save. `clearAll` comes first: when set, every stored key
// goes, then `entries` apply (a value is written, nullopt deletes the key).
struct PrefChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> entries;

    bool empty() const { return !clearAll && entries.empty(); }
};

// Holds every value in memory and records what changed since the last save; a subclass decides what a
// save does with the changes and calls MarkSaved() once they are durable.
// Reading a key that holds another type gives the default and warns through Prefs::Message, once per
// key until the key is written again: such a key comes from a damaged store or a caller's mistake.
class CachedPrefsStore : public IPrefsStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t def) const final;
    float GetFloat(std::string_view key, float def) const final;
    std::string GetString(std::string_view key, std::string_view def) const final;
    void SetInt(std::string_view key, std::int32_t value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;
    bool HasKey(std::string_view key) const final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;

    const PrefChanges& pending() const { return pending_; }
    // Every value held, by key (what a replay's header takes as the starting state).
    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }
    bool HasUnsavedChanges() const { return !pending_.empty(); }

protected:
    // Puts a value read from storage in place without recording it as a change.
    void LoadValue(std::string key, PrefValue value);
    void MarkSaved() { pending_ = PrefChanges{}; }

private:
    const PrefValue* Find(std::string_view key) const;
    // The value of `key` when it holds a T; nullptr when absent or, with the warning, of another type.
    template <class T>
    const T* FindAs(std::string_view key, const char* typeName) const;
    void Put(std::string_view key, PrefValue value);
    // Records the key's new value, or std::nullopt for a deletion, as its pending change.
    void Record(std::string_view key, std::optional<PrefValue> change);
    void ForgetWarning(std::string_view key);

    std::map<std::string, PrefValue, std::less<>> values_;
    PrefChanges pending_;
    mutable std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace host

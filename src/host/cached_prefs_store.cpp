/*
 * Serves typed reads and writes from an in-memory map and collects the changes that a save has to
 * write. Getters go through FindAs, which checks the stored type; setters go through Put, which
 * updates `values_` and then has Record keep the change in `pending_`. LoadValue fills `values_`
 * alone, so loaded data does not count as unsaved.
 */
#include "host/cached_prefs_store.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace host {

bool SamePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        // Bit for bit: NaN equals itself and -0 differs from 0.
        std::uint32_t x = 0, y = 0;
        std::memcpy(&x, fa, sizeof x);
        std::memcpy(&y, &std::get<float>(b), sizeof y);
        return x == y;
    }
    return a == b;
}

const PrefValue* CachedPrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

namespace {

const char* TypeName(const PrefValue& v) {
    // Looked up by the variant's index, so the order must follow PrefValue's alternatives: index 2
    // is the string.
    static constexpr const char* kNames[] = {"an integer", "a float", "a string"};
    return kNames[v.index()];
}

}  // namespace

template <class T>
const T* CachedPrefsStore::FindAs(std::string_view key, const char* typeName) const {
    const PrefValue* v = Find(key);
    if (v == nullptr) {
        return nullptr;
    }
    if (const T* t = std::get_if<T>(v)) {
        return t;
    }
    // Searching by view first means that repeated reads of a warned key build no string.
    if (warnedKeys_.find(key) == warnedKeys_.end()) {
        warnedKeys_.emplace(key);
        Prefs::Message(PrefsMessageLevel::warning, "Preference \"" + std::string(key) + "\" holds " + TypeName(*v) +
                                                       ", not " + typeName + "; its default is used.");
    }
    return nullptr;
}

std::int32_t CachedPrefsStore::GetInt(std::string_view key, std::int32_t def) const {
    const std::int32_t* i = FindAs<std::int32_t>(key, "an integer");
    return i ? *i : def;
}

float CachedPrefsStore::GetFloat(std::string_view key, float def) const {
    const float* f = FindAs<float>(key, "a float");
    return f ? *f : def;
}

std::string CachedPrefsStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* s = FindAs<std::string>(key, "a string");
    return s ? *s : std::string(def);
}

// True whatever type is held, so GetInt can still return its default for a key that exists.
bool CachedPrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Compares with the value in memory, not the saved one. With 1 saved, putting 2 records 2, and
// putting 1 again records 1: the pending entry remains as a write instead of vanishing.
void CachedPrefsStore::Put(std::string_view key, PrefValue value) {
    ForgetWarning(key);
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The memory always equals the last save plus the recorded changes, so an identical value
        // needs no write.
        if (SamePrefValue(it->second, value)) {
            return;
        }
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    Record(key, std::move(value));
}

void CachedPrefsStore::ForgetWarning(std::string_view key) {
    if (auto it = warnedKeys_.find(key); it != warnedKeys_.end()) {
        warnedKeys_.erase(it);
    }
}

// Keeps one entry per key, the latest winning: a set followed by a delete leaves just
// std::nullopt.
void CachedPrefsStore::Record(std::string_view key, std::optional<PrefValue> change) {
    auto it = pending_.entries.find(key);
    if (it != pending_.entries.end()) {
        it->second = std::move(change);
    } else {
        pending_.entries.emplace(std::string(key), std::move(change));
    }
}

void CachedPrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void CachedPrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        // SQLite turns NaN into NULL, which no stored row may hold; keeping it would make every later
        // save fail.
        Prefs::Message(PrefsMessageLevel::warning,
                       "Preference \"" + std::string(key) + "\" was not changed: NaN cannot be stored.");
        return;
    }
    Put(key, value);
}

// A string_view does not convert implicitly to PrefValue, hence the explicit string.
void CachedPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void CachedPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    ForgetWarning(key);
    Record(key, std::nullopt);
}

// Earlier entries are dropped because the clear makes them pointless; values set afterwards become
// new entries and survive it, since the clear applies first.
void CachedPrefsStore::DeleteAll() {
    values_.clear();
    warnedKeys_.clear();
    pending_.entries.clear();
    pending_.clearAll = true;
}

void CachedPrefsStore::LoadValue(std::string key, PrefValue value) {
    // Has to come before the next line, which moves the key away.
    ForgetWarning(key);
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace host

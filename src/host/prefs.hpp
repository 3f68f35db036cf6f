#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// A key-value store of 32-bit integers, 32-bit floats and UTF-8 strings.
//
// Contract shared by every implementation:
// - a set or delete is visible to the next read at once, without a save;
// - a read gives `def` when the key is absent or holds a value of another type;
// - Save() makes every change since the last successful save durable together, or none of them; when it
//   fails it returns false and keeps the changes, so a later Save() writes them;
// - changes that were never saved are dropped when the store is destroyed.
// Everything runs on the main thread; no implementation is thread-safe.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t def) const = 0;
    virtual float GetFloat(std::string_view key, float def) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // NaN cannot be stored: the key keeps its value and a warning goes to the message sink.
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool Save() = 0;
};

enum class PrefsMessageLevel { info, warning, error };
using PrefsMessageSink = std::function<void(PrefsMessageLevel, const std::string&)>;

// The game's preference store, reached statically from every layer. It forwards to the current
// IPrefsStore: a memory-only store until the program installs the file store (OpenStore or SetStore).
class Prefs {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // Replaces the current store (its unsaved changes are dropped); nullptr installs an empty memory store.
    static void SetStore(std::unique_ptr<IPrefsStore> store);
    static IPrefsStore& Store();

    // Installs the SQLite store of `dataDir`. The result is false when this session's changes will not
    // be kept, and the player has been told why: no usable file can be had there (a memory-only store is
    // installed instead) or the file may only be read (it is installed read-only).
    static bool OpenStore(const std::filesystem::path& dataDir);

    // Where the stores send what the player or developer must know (a damaged file moved aside, a failed
    // save). By default they go to the host's log at the same level; nullptr restores that.
    static void SetMessageSink(PrefsMessageSink sink);
    static void Message(PrefsMessageLevel level, const std::string& text);
};

}  // namespace host

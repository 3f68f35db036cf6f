#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kelvra::Core {

class GeneralOptions;

// Options travel by shared reference: a scene load hands the same record to the scene it enters,
// a state change hands it to every handler, and "no options" is a null pointer.
using GeneralOptionsPtr = std::shared_ptr<GeneralOptions>;

// A string-keyed dictionary of boxed values. Keys compare exactly (case-sensitive, byte for byte).
// Values are std::any; a string literal is stored as std::string so that it reads back with
// Get<std::string>(), and every other value keeps its own type (enumeration values stay typed).
class GeneralOptions {
public:
    using Map = std::map<std::string, std::any, std::less<>>;

    GeneralOptions() = default;

    // Builds a dictionary from alternating keys and values: key 1, value 1, key 2, value 2, ...
    // Throws std::invalid_argument: "Number of items not even!" for an odd number of items, and
    // its own message when a key is not a string or a key is given twice. Nothing is returned
    // on failure.
    template <class... Items>
    static GeneralOptionsPtr Create(Items&&... items) {
        std::vector<std::any> boxed;
        boxed.reserve(sizeof...(Items));
        (boxed.push_back(Box(std::forward<Items>(items))), ...);
        return CreateFromItems(std::move(boxed));
    }

    // The same as Create, for items collected at run time.
    static GeneralOptionsPtr CreateFromItems(std::vector<std::any> items);

    // Stores a string literal as std::string; everything else as it is.
    template <class V>
    static std::any Box(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                      std::is_same_v<D, std::string_view>) {
            return std::any(std::string(value));
        } else {
            return std::any(std::forward<V>(value));
        }
    }

    // Adds a new entry; throws std::invalid_argument when the key is already there.
    void Add(std::string key, std::any value);
    // Adds or replaces.
    template <class V>
    void Set(std::string key, V&& value) {
        entries_.insert_or_assign(std::move(key), Box(std::forward<V>(value)));
    }
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }

    bool Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    // The boxed value, or nullptr when the key is missing.
    const std::any* Find(std::string_view key) const;
    std::any* Find(std::string_view key);

    // The value as T, or nullptr when the key is missing or holds another type.
    template <class T>
    const T* TryGet(std::string_view key) const {
        const std::any* v = Find(key);
        return v ? std::any_cast<T>(v) : nullptr;
    }
    // The value as T. Throws std::out_of_range for a missing key and std::bad_any_cast when the
    // entry holds another type.
    template <class T>
    T Get(std::string_view key) const {
        const std::any* v = Find(key);
        if (v == nullptr) throw std::out_of_range(MissingKeyMessage(key));
        return std::any_cast<T>(*v);
    }
    // The value as T, or `fallback` when the key is missing or holds another type.
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        const T* v = TryGet<T>(key);
        return v ? *v : std::move(fallback);
    }

    // Dictionary-style access: creates an empty entry for a new key.
    std::any& operator[](const std::string& key) { return entries_[key]; }
    // Throws std::out_of_range for a missing key.
    const std::any& at(std::string_view key) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Map::const_iterator begin() const { return entries_.begin(); }
    Map::const_iterator end() const { return entries_.end(); }

private:
    static std::string MissingKeyMessage(std::string_view key);

    Map entries_;
};

}  // namespace Kelvra::Core

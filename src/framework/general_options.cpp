/*
 * Stores named boxed values in a map and rejects malformed item lists, duplicate keys and missing
 * keys by throwing; CreateFromItems fills a new object through Add, so both share the duplicate
 * check.
 */
#include "framework/general_options.hpp"

namespace Kelvra::Core {

GeneralOptionsPtr GeneralOptions::CreateFromItems(std::vector<std::any> items) {
    if (items.size() % 2 != 0) throw std::invalid_argument("Number of items not even!");
    auto options = std::make_shared<GeneralOptions>();
    for (std::size_t i = 0; i < items.size(); i += 2) {
        // Keys must be boxed as std::string. Create ensures this for literals through Box; a
        // caller with its own items must do it itself, since a boxed const char* fails this cast.
        const std::string* key = std::any_cast<std::string>(&items[i]);
        if (key == nullptr) {
            throw std::invalid_argument("GeneralOptions key at position " + std::to_string(i) + " is not a string");
        }
        options->Add(*key, std::move(items[i + 1]));
    }
    return options;
}

void GeneralOptions::Add(std::string key, std::any value) {
    // Checked first because emplace would silently keep the old value.
    if (Contains(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    entries_.emplace(std::move(key), std::move(value));
}

bool GeneralOptions::Remove(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// The pointer stays valid while other keys come and go, until this entry itself is erased.
const std::any* GeneralOptions::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::any* GeneralOptions::Find(std::string_view key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::any& GeneralOptions::at(std::string_view key) const {
    const std::any* v = Find(key);
    if (v == nullptr) throw std::out_of_range(MissingKeyMessage(key));
    return *v;
}

std::string GeneralOptions::MissingKeyMessage(std::string_view key) {
    return "GeneralOptions has no key '" + std::string(key) + "'";
}

}  // namespace Kelvra::Core

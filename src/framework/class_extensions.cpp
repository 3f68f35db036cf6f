// The host-facing helpers of ClassExtensions: vectors, streams, object ids, tag searches.
#include "framework/class_extensions.hpp"

#include <cstdint>
#include <random>
#include <unordered_map>

#include "host/game_object.hpp"
#include "host/handle.hpp"

namespace Kelvra::Extensions {

host::Vec2 ClassExtensions::Clamp(host::Vec2 vec, host::Vec2 min, host::Vec2 max) {
    return {host::Clamp(vec.x, min.x, max.x), host::Clamp(vec.y, min.y, max.y)};
}

host::Vec3 ClassExtensions::Clamp(host::Vec3 vec, host::Vec3 min, host::Vec3 max) {
    return {host::Clamp(vec.x, min.x, max.x), host::Clamp(vec.y, min.y, max.y), host::Clamp(vec.z, min.z, max.z)};
}

host::Vec3 ClassExtensions::ToVector3(host::Vec2 vec, float z) { return {vec.x, vec.y, z}; }
float ClassExtensions::Cross(host::Vec2 u, host::Vec2 v) { return u.x * v.y - u.y * v.x; }
float ClassExtensions::Dot(host::Vec2 u, host::Vec2 v) { return u.x * v.x + u.y * v.y; }

Core::MemoryStream ClassExtensions::ToStream(std::string_view str) {
    return Core::MemoryStream::Growable(std::vector<std::uint8_t>(str.begin(), str.end()));
}

Core::MemoryStream ClassExtensions::ToStreamUTF8(std::string_view str) {
    return Core::StreamHelper::StringToStream(str);
}

namespace {

// The handle, unlike the raw address used as the map key, can tell whether the object that got
// this id still exists.
struct IdEntry {
    host::Handle<const host::Object> object;
    std::string id;
};

// A function-local static is built on the first call, so ids can be asked for even while other
// globals are still being set up. Nothing here erases an entry.
std::unordered_map<const host::Object*, IdEntry>& ObjectIds() {
    static std::unordered_map<const host::Object*, IdEntry> ids;
    return ids;
}

// Formats 128 random bits as 8-4-4-4-12 hex digits: hi fills the first three groups, lo the last
// two. The generator is seeded once and then keeps its state between calls.
std::string NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::uint64_t hi = rng(), lo = rng();
    // Overwrites the top digit of the third group: low bits 0xABCD become 0x4BCD.
    hi = (hi & ~0xF000ull) | 0x4000ull;                  // version 4
    // Forces the two highest bits to 10, so the fourth group starts with 8, 9, a or b: 0xFFFF
    // becomes 0xBFFF.
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 10xx
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Writes the lowest `nibbles` hex digits of v, highest first, and ignores the bits above them;
    // that is why hi can be passed unmasked for the third group.
    auto put = [&](std::uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) out += hex[(v >> (i * 4)) & 0xF];
    };
    put(hi >> 32, 8);
    out += '-';
    put(hi >> 16, 4);
    out += '-';
    put(hi, 4);
    out += '-';
    put(lo >> 48, 4);
    out += '-';
    put(lo, 12);
    return out;
}

// Works in two modes. With `first` set it stops at the first match and `all` may be null; `*first`
// must start as null, because a non-null value ends the search. With `first` null it gathers every
// match into `all`, which must then be valid.
void CollectWithTag(const host::GameObject* obj, std::string_view tag, std::vector<host::GameObject*>* all,
                    host::GameObject** first) {
    for (host::GameObject* child : obj->children()) {
        if (child->CompareTag(tag)) {
            if (first) {
                *first = child;
                return;
            }
            all->push_back(child);
        }
        CollectWithTag(child, tag, all, first);
        // Passes a match found deeper down up through every level of the recursion, so no later
        // sibling can overwrite it.
        if (first && *first) return;
    }
}

}  // namespace

std::string ClassExtensions::GetUniqueId(const host::Object* obj) {
    if (!obj) return "";
    auto& ids = ObjectIds();
    auto it = ids.find(obj);
    // A dead handle means the remembered object is gone and this is a new one at its address.
    if (it != ids.end() && it->second.object.get() == obj) return it->second.id;
    IdEntry entry{host::Handle<const host::Object>(obj), NewGuid()};
    // Copied before entry is moved into the map, which leaves entry.id unspecified.
    std::string id = entry.id;
    // Plain insert would keep a stale entry already stored under this address; this replaces it.
    ids.insert_or_assign(obj, std::move(entry));
    return id;
}

host::GameObject* ClassExtensions::FindChildWithTag(const host::GameObject* obj, std::string_view tag) {
    if (!obj) return nullptr;
    host::GameObject* first = nullptr;
    CollectWithTag(obj, tag, nullptr, &first);
    return first;
}

std::vector<host::GameObject*> ClassExtensions::FindChildrenWithTag(const host::GameObject* obj, std::string_view tag) {
    std::vector<host::GameObject*> all;
    if (obj) CollectWithTag(obj, tag, &all, nullptr);
    return all;
}

}  // namespace Kelvra::Extensions

#pragma once
// Method-name tables: the one mechanism behind every "call by method name" of the host
// (delayed calls, SendMessage, the state machine's handler lookup, the pool's messages).
//
// A component publishes its table by overriding Component::RegisterMethods. A subclass calls
// its base's RegisterMethods first and then adds its own entries, so an entry of the subclass
// replaces the base's entry of the same name and the base's other entries stay in force.
// An entry whose signature differs from the one asked for counts as missing (Find returns
// nullptr while Has still returns true, so a caller can report "wrong shape").

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

class MethodTable {
public:
    // Adds or replaces the entry `name` with a callable of signature Sig.
    template <class Sig, class F>
    void Add(std::string name, F&& fn) {
        entries_[std::move(name)] = std::function<Sig>(std::forward<F>(fn));
    }

    // Adds or replaces `name` with a member function bound to `object`; the signature is the
    // member function's own: table.Bind("StartAnim", this, &LoopScale::StartAnim).
    template <class C, class R, class... A>
    void Bind(std::string name, C* object, R (C::*method)(A...)) {
        Add<R(A...)>(std::move(name),
                     [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
    }
    template <class C, class R, class... A>
    void Bind(std::string name, const C* object, R (C::*method)(A...) const) {
        Add<R(A...)>(std::move(name),
                     [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
    }

    // The entry `name` when it exists with signature Sig, else nullptr.
    template <class Sig>
    const std::function<Sig>* Find(std::string_view name) const {
        auto it = entries_.find(std::string(name));
        if (it == entries_.end()) return nullptr;
        return std::any_cast<std::function<Sig>>(&it->second);
    }

    // Whether an entry `name` exists, whatever its signature.
    bool Has(std::string_view name) const { return entries_.find(std::string(name)) != entries_.end(); }
    bool Remove(std::string_view name) { return entries_.erase(std::string(name)) > 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        out.reserve(entries_.size());
        for (const auto& [k, v] : entries_) out.push_back(k);
        return out;
    }

private:
    std::unordered_map<std::string, std::any> entries_;
};

}  // namespace host

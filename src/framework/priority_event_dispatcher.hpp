#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "framework/delegate.hpp"
#include "framework/priority_list.hpp"

namespace Kelvra::Events {

namespace detail {
void LogDuplicateListener(const std::string& key, const std::string& handler);
void LogDiagnostic(const std::string& line);
int RandomPriority(int minInclusive, int maxExclusive);

// Text of a key for log lines: an ADL ToString(key) when there is one (event types give their
// code names), else the streamed value, else the integer value of an enumeration.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (requires {
                      { ToString(key) } -> std::convertible_to<std::string>;
                  }) {
        return ToString(key);
    } else if constexpr (requires(std::ostream & o) { o << key; }) {
        std::ostringstream out;
        out << key;
        return out.str();
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<K>>(key)));
    } else {
        return "?";
    }
}
}  // namespace detail

// A synchronous, priority-ordered broadcast keyed by K with data of type T. C is the key comparer:
// default-constructible, with `bool Equals(K, K)` and an integral `GetHashCode(K)`.
//
// The listener map belongs to the instantiation, not to an object: every dispatcher of the same
// <K, T, C> shares one map, and constructing a dispatcher starts that map afresh (empty, with a
// new C). `Paused` is per object. Everything runs on the main thread; nothing is locked.
template <class K, class T, class C>
class PriorityEventDispatcher {
public:
    using Handler = Kelvra::Core::Delegate<void(K, const T&)>;

    // One registration. Listeners order by priority, lower first; two listeners are equal when
    // their handlers are.
    class Listener {
    public:
        Listener() = default;
        Listener(typename PriorityEventDispatcher::Handler handler, int priority)
            : handler_(std::move(handler)), priority_(priority) {}

        int Priority() const { return priority_; }
        void SetPriority(int priority) { priority_ = priority; }
        const typename PriorityEventDispatcher::Handler& Handler() const { return handler_; }

        // This priority minus the other's (clamped to the int range, so extreme priorities
        // still order correctly).
        int CompareTo(const Listener& other) const {
            const std::int64_t diff = std::int64_t{priority_} - std::int64_t{other.priority_};
            if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            return static_cast<int>(diff);
        }

        friend bool operator==(const Listener& a, const Listener& b) { return a.handler_ == b.handler_; }

        std::string ToString() const { return "[Listener: Priority=" + std::to_string(priority_) + "]"; }

    private:
        typename PriorityEventDispatcher::Handler handler_;
        int priority_ = 0;
    };

    PriorityEventDispatcher() { SharedMap() = NewMap(std::make_shared<const C>()); }
    virtual ~PriorityEventDispatcher() = default;
    PriorityEventDispatcher(const PriorityEventDispatcher&) = delete;
    PriorityEventDispatcher& operator=(const PriorityEventDispatcher&) = delete;

    // Registers `handler` for `key`. A handler already registered for the key is refused with
    // a warning and keeps its first priority.
    void AddListener(K key, Handler handler, int priority) {
        PriorityList<Listener>& list = SharedMap()[key];
        if (list.Exists([&](const Listener& l) { return l.Handler() == handler; })) {
            detail::LogDuplicateListener(detail::KeyText(key), handler.ToString());
            return;
        }
        list.Add(Listener(std::move(handler), priority));
    }

    // Removes every registration of `handler` for `key`; nothing happens when there is none.
    // The key's list stays in the map, possibly empty.
    void RemoveListener(const K& key, const Handler& handler) {
        Map& map = SharedMap();
        auto it = map.find(key);
        if (it == map.end()) return;
        it->second.RemoveAll([&](const Listener& l) { return l.Handler() == handler; });
    }

    // Empties the shared map: every key of every dispatcher of this instantiation.
    void RemoveAllListeners() { SharedMap().clear(); }

    // Calls the key's listeners in order, lowest priority first, with (key, data). The walk is
    // over a copy of the list taken at the start: a listener removed by an earlier handler is
    // still called, one added is first called by the next dispatch. A handler may dispatch again.
    // An exception from a handler ends the dispatch and reaches the caller.
    void Dispatch(const K& key, const T& data) {
        if (paused_) return;
        Map& map = SharedMap();
        auto it = map.find(key);
        if (it == map.end()) return;
        const PriorityList<Listener> snapshot = it->second.Copy();
        for (const Listener& listener : snapshot) {
            if (listener.Handler()) listener.Handler()(key, data);
        }
    }

    // While paused every dispatch is dropped; nothing is replayed afterwards.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Number of listeners registered for `key` (0 when it has no list).
    std::size_t ListenerCount(const K& key) const {
        const Map& map = SharedMap();
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second.Count();
    }

    // Diagnostic of the sorted insertion: 100 listeners with random priorities 0..199 go into a
    // fresh list, each addition followed by the log line "Consistent ? <result>"; the last line
    // is "<all consistent> - <list text>". Returns the overall result.
    static bool Test() {
        PriorityList<Listener> list;
        bool all = true;
        for (int i = 0; i < 100; ++i) {
            list.Add(Listener(Handler(), detail::RandomPriority(0, 200)));
            const bool consistent = list.CheckConsistent();
            detail::LogDiagnostic(std::string("Consistent ? ") + (consistent ? "True" : "False"));
            all = all && consistent;
        }
        detail::LogDiagnostic(std::string(all ? "True" : "False") + " - " + list.ToString());
        return all;
    }

private:
    struct KeyHash {
        std::shared_ptr<const C> comparer;
        std::size_t operator()(const K& key) const {
            if (comparer) return static_cast<std::size_t>(comparer->GetHashCode(key));
            return std::hash<K>{}(key);
        }
    };
    struct KeyEqual {
        std::shared_ptr<const C> comparer;
        bool operator()(const K& a, const K& b) const {
            if (comparer) return comparer->Equals(a, b);
            return a == b;
        }
    };
    using Map = std::unordered_map<K, PriorityList<Listener>, KeyHash, KeyEqual>;

    static Map NewMap(std::shared_ptr<const C> comparer) { return Map(0, KeyHash{comparer}, KeyEqual{comparer}); }

    // One map per instantiation; before any dispatcher exists it uses the default key comparison.
    static Map& SharedMap() {
        static Map map = NewMap(nullptr);
        return map;
    }

    bool paused_ = false;
};

}  // namespace Kelvra::Events

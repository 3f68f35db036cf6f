#pragma once
// Delayed calls by method name (Component::Invoke). Internal to the host.

#include <cstdint>
#include <string>
#include <vector>

#include "host/handle.hpp"

namespace host {

class Component;

class InvokeSystem {
public:
    // `repeat` < 0: once.
    void Schedule(Component* target, std::string method, double delay, double repeat);
    void Cancel(const Component* target);
    void Cancel(const Component* target, const std::string& method);
    bool IsInvoking(const Component* target) const;
    bool IsInvoking(const Component* target, const std::string& method) const;
    // Runs the calls that are due, in order of due time (then of scheduling).
    void RunDue();
    void Clear() { entries_.clear(); }
    std::size_t count() const;

private:
    struct Entry {
        Handle<Component> target;
        const Component* raw;
        std::string method;
        double due;
        double repeat;
        int scheduledFrame;
        std::uint64_t sequence;
        bool cancelled;
    };
    void Compact();
    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace host

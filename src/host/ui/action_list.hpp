#pragma once
// ActionList: a list of callbacks run in the order they were added (a button's onClick and
// other designer-configured action lists). A listener removed while the list runs is not
// called any more; one added while it runs waits for the next run.

#include <functional>
#include <utility>
#include <vector>

namespace host {

class ActionList {
public:
    using Id = int;

    Id AddListener(std::function<void()> fn) {
        Id id = nextId_++;
        listeners_.emplace_back(id, std::move(fn));
        return id;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    bool empty() const { return listeners_.empty(); }

    void Invoke() const {
        const auto snapshot = listeners_;
        for (const auto& [id, fn] : snapshot) {
            bool stillThere = false;
            for (const auto& l : listeners_)
                if (l.first == id) stillThere = true;
            if (stillThere && fn) fn();
        }
    }

private:
    std::vector<std::pair<Id, std::function<void()>>> listeners_;
    Id nextId_ = 1;
};

}  // namespace host

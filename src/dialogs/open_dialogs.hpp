#pragma once
// The open pop-ups of the retention layer (gifts, rewards, rating, sharing, exit, menu ad), in
// the order they opened: `dump`'s "dialogs" lists their object names, top last, and the home
// screen's gift offers wait while one is open. A pop-up joins by reporting its own opening and
// closing; an object that is destroyed leaves the list by itself.
//
//   dialogs::OpenDialogs::Opened(gameObject());   // on open (again: moves it to the top)
//   dialogs::OpenDialogs::Closed(gameObject());   // on close

#include <string>
#include <vector>

namespace host {
class GameObject;
}

namespace dialogs {

class OpenDialogs {
public:
    static void Opened(host::GameObject* popup);
    static void Closed(host::GameObject* popup);
    // The names of the open pop-ups, bottom first.
    static std::vector<std::string> Names();
    static bool Any();
    // Forgets every entry (a new engine in tests).
    static void Clear();
};

}  // namespace dialogs

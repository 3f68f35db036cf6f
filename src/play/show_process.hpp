#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <any>

#include "framework/event_type.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Image;
}

// A progress image driven by the app-wide event bus: the data of every `eventDispatcher` event
// (a boxed float, 0..1) becomes its fill. Registered from its start to its destruction.
class ShowProcess : public host::Component {
public:
    Drosk::EventType eventDispatcher = Drosk::EventType::NONE;  // designer
    host::Handle<host::Image> process;

    void Start() override;
    void OnDestroy() override;
    // `data` must be a boxed float (std::bad_any_cast otherwise).
    void Handle(Drosk::EventType type, const std::any& data);

private:
    bool registered_ = false;
};

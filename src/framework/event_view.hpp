#pragma once

#include <any>
#include <optional>
#include <string>

#include "framework/event_dispatcher.hpp"
#include "framework/event_type.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Text;
}

namespace Kelvra::Events {

// A label that shows the value dispatched for one event type on the app-wide bus while it is
// active. A value whose text is "0" is shown as `zeroConvert`, and from then on the label is
// bold (it is never set back).
class EventView : public host::Component {
public:
    Drosk::EventType eventType = Drosk::EventType::NONE;  // designer
    host::Handle<host::Text> text;                        // designer: the label
    std::string zeroConvert = "0";                        // designer

    void OnEnable() override;
    void OnDisable() override;

    void Handle(Drosk::EventType type, const std::any& data);

    // The text form of a boxed value: integers in decimal, floating-point numbers in their
    // shortest exact form, booleans as "true"/"false", strings as they are, no value as "".
    // nullopt for a type without a text form.
    static std::optional<std::string> BoxedText(const std::any& data);
};

}  // namespace Kelvra::Events

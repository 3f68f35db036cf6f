/*
 * Builds event records through one private constructor that the factories all end in, each filling
 * in the fields its callers leave out. Arguments come in by value and are moved along, while
 * forwarding copies from the source record, which stays intact. The untimed factories store time 0
 * and the timed ones read the host's clock.
 */
#include "framework/base_event.hpp"

#include <utility>

#include "host/time.hpp"

namespace Kelvra::Events {

using Kelvra::Core::GeneralOptionsPtr;

BaseEvent::BaseEvent(std::string type, float time, std::any sender, std::any origin, std::int32_t intParam,
                     float floatParam, std::string stringParam, std::any objectParam,
                     GeneralOptionsPtr generalOptionsParam)
    : type_(std::move(type)), time_(time), intParam_(intParam), floatParam_(floatParam),
      stringParam_(std::move(stringParam)), objectParam_(std::move(objectParam)),
      generalOptionsParam_(std::move(generalOptionsParam)), sender_(std::move(sender)), origin_(std::move(origin)) {}

BaseEvent BaseEvent::Create(std::string type, float time, std::any sender, std::any origin, std::int32_t intParam,
                            float floatParam, std::string stringParam, std::any objectParam,
                            GeneralOptionsPtr generalOptionsParam) {
    return BaseEvent(std::move(type), time, std::move(sender), std::move(origin), intParam, floatParam,
                     std::move(stringParam), std::move(objectParam), std::move(generalOptionsParam));
}

BaseEvent BaseEvent::CreateSimple(std::string type, std::any sender, std::int32_t intParam, float floatParam,
                                  std::string stringParam, std::any objectParam) {
    // Copied before the call because the argument list moves from sender and the order in which
    // arguments are evaluated is not fixed. A boxed pointer is copied as a pointer, so both boxes
    // name the same object.
    std::any origin = sender;
    return BaseEvent(std::move(type), 0.0f, std::move(sender), std::move(origin), intParam, floatParam,
                     std::move(stringParam), std::move(objectParam), nullptr);
}

BaseEvent BaseEvent::CreateTimedSimple(std::string type, std::any sender, std::int32_t intParam, float floatParam,
                                       std::string stringParam, std::any objectParam) {
    std::any origin = sender;
    // The clock is read here, at creation, so a record delivered later still carries the time it
    // was made.
    return BaseEvent(std::move(type), host::Time::time(), std::move(sender), std::move(origin), intParam, floatParam,
                     std::move(stringParam), std::move(objectParam), nullptr);
}

BaseEvent BaseEvent::CreateOptions(std::string type, std::any sender, GeneralOptionsPtr options) {
    std::any origin = sender;
    return BaseEvent(std::move(type), 0.0f, std::move(sender), std::move(origin), 0, 0.0f, std::string(), std::any(),
                     std::move(options));
}

BaseEvent BaseEvent::CreateTimedOptions(std::string type, std::any sender, GeneralOptionsPtr options) {
    std::any origin = sender;
    return BaseEvent(std::move(type), host::Time::time(), std::move(sender), std::move(origin), 0, 0.0f, std::string(),
                     std::any(), std::move(options));
}

// If A raises an event and B forwards it, the clone has sender B and origin A; when C forwards
// that clone, the origin is still A. Copying objectParam_ copies what is in the box, so a boxed
// pointer still leads to the same object.
BaseEvent BaseEvent::CloneWithNewSender(const BaseEvent& e, std::any sender) {
    return BaseEvent(e.type_, e.time_, std::move(sender), e.origin_, e.intParam_, e.floatParam_, e.stringParam_,
                     e.objectParam_, e.generalOptionsParam_);
}

}  // namespace Kelvra::Events

#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <any>
#include <cstdint>
#include <string>

#include "framework/general_options.hpp"

namespace Kelvra::Events {

// One named event as it is delivered: immutable, made through the factories. `sender` is who
// triggered this record, `origin` who raised the event first (kept when it is forwarded).
// Object payloads and the two parties are boxed (std::any), typically holding a pointer.
class BaseEvent {
public:
    const std::string& type() const { return type_; }
    // Game time in seconds when the record was made; 0 for untimed events.
    float time() const { return time_; }
    std::int32_t intParam() const { return intParam_; }
    float floatParam() const { return floatParam_; }
    const std::string& stringParam() const { return stringParam_; }
    const std::any& objectParam() const { return objectParam_; }
    const Kelvra::Core::GeneralOptionsPtr& generalOptionsParam() const { return generalOptionsParam_; }
    const std::any& sender() const { return sender_; }
    const std::any& origin() const { return origin_; }

    static BaseEvent Create(std::string type, float time, std::any sender, std::any origin, std::int32_t intParam,
                            float floatParam, std::string stringParam, std::any objectParam,
                            Kelvra::Core::GeneralOptionsPtr generalOptionsParam);
    // Untimed; origin = sender; no options.
    static BaseEvent CreateSimple(std::string type, std::any sender, std::int32_t intParam = 0, float floatParam = 0.0f,
                                  std::string stringParam = {}, std::any objectParam = {});
    // As CreateSimple, stamped with the current game time.
    static BaseEvent CreateTimedSimple(std::string type, std::any sender, std::int32_t intParam = 0,
                                       float floatParam = 0.0f, std::string stringParam = {},
                                       std::any objectParam = {});
    // Untimed; origin = sender; empty payload except the options.
    static BaseEvent CreateOptions(std::string type, std::any sender, Kelvra::Core::GeneralOptionsPtr options);
    static BaseEvent CreateTimedOptions(std::string type, std::any sender, Kelvra::Core::GeneralOptionsPtr options);
    // The same record with only the sender replaced (time, origin and payload kept).
    static BaseEvent CloneWithNewSender(const BaseEvent& e, std::any sender);

private:
    BaseEvent(std::string type, float time, std::any sender, std::any origin, std::int32_t intParam, float floatParam,
              std::string stringParam, std::any objectParam, Kelvra::Core::GeneralOptionsPtr generalOptionsParam);

    std::string type_;
    float time_;
    std::int32_t intParam_;
    float floatParam_;
    std::string stringParam_;
    std::any objectParam_;
    Kelvra::Core::GeneralOptionsPtr generalOptionsParam_;
    std::any sender_;
    std::any origin_;
};

}  // namespace Kelvra::Events

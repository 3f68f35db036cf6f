#pragma once

#include "host/component.hpp"

namespace Kelvra::Core {

// Makes its object survive every later scene load; nothing else.
class DontDestroy : public host::Component {
public:
    void Awake() override;
};

}  // namespace Kelvra::Core

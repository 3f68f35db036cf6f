#pragma once

#include <cstdint>

#include "host/component.hpp"

// The record every tile carries: the face it currently shows (0 = empty cell).
class ItemInfo : public host::Component {
public:
    std::int32_t type = 0;
};

#pragma once
// Implemented by components that have a colour (sprite displays, images, texts), so that the
// colour and alpha tweens can reach them without knowing their types.

#include "host/math.hpp"

namespace host {

class IColorable {
public:
    virtual ~IColorable() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace host

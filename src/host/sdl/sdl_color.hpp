#pragma once
// The host's colours (channels 0..1) as SDL's bytes (0..255, rounded; out-of-range values
// clamped).

#include <SDL.h>

#include <cmath>

#include "host/math.hpp"

namespace host::sdl {

inline Uint8 ColorByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

inline SDL_Color ToSdlColor(const Color& c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

}  // namespace host::sdl

#pragma once
// The draw list: one frame of the render model reduced to commands in draw order.
// (Minimal shape; the render model fills in the commands it needs.)

#include <cstdint>
#include <string>
#include <vector>

#include "host/math.hpp"

namespace host {

struct Vertex {
    Vec2 position;  // window pixels, origin top-left
    Vec2 uv;
    Color color;
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    // Triangles
    int textureId = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Text
    std::string text;
    float fontSize = 0.0f;
    bool bold = false;
    Color color;
    Rect rect;
    int alignment = 0;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace host

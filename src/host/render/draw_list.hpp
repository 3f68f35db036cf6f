#pragma once
// The draw list: one frame of the render model reduced to commands in draw order (first
// command drawn first). World sprites and lines come first, sorted by sorting layer, order,
// depth and submission; then every screen canvas in hierarchy order.
//
// Positions are window pixels with the origin at the top-left corner and y growing downwards.
// Triangle commands index into the list's shared vertex and index arrays: a command uses
// vertices [firstVertex, firstVertex + vertexCount) and indices [firstIndex, firstIndex +
// indexCount), and its indices count from its own first vertex (0 is vertices[firstVertex]).
// Text commands carry a string for the backend to rasterise inside a rectangle.
//
// The list is rebuilt every frame; `source` identifies the object that produced a command and
// must not be dereferenced once the frame is over.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/math.hpp"

namespace host {

class GameObject;

// Where text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct Vertex {
    Vec2 position;  // window pixels, origin top-left
    Vec2 uv;        // 0..1 across the texture, v down; ignored for texture 0
    Color color;    // multiplies the texture (straight alpha)

    bool operator==(const Vertex&) const = default;
};

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    const GameObject* source = nullptr;  // identity only
    // When set, nothing of the command is drawn outside clipRect (window pixels, origin
    // top-left).
    bool clipped = false;
    Rect clipRect;

    // Triangles. Texture 0 means untextured: the vertex colours alone.
    int textureId = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    // Text: `fontSize` in pixels, `rect` in window pixels (x, y = top-left corner). With
    // `wrap` the backend breaks lines at spaces to fit rect's width; without, lines run on.
    std::string text;
    float fontSize = 0.0f;
    bool bold = false;
    Color color;
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    // Same picture: every field but `source`.
    bool SameDrawing(const DrawCommand& other) const;
};

struct DrawList {
    // The colour behind everything (the main camera's background).
    Color clearColor = Color::Black();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    // Empties the list, keeping its storage.
    void Clear();
    // True when drawing this list gives the same picture as drawing `other` (the same
    // colour, vertices, indices and commands; which object produced a command does not
    // matter). A backend uses it to skip presenting a frame that shows nothing new.
    bool SameDrawing(const DrawList& other) const;

    std::span<const Vertex> VerticesOf(const DrawCommand& command) const;
    std::span<const std::uint32_t> IndicesOf(const DrawCommand& command) const;

    // Building. BeginTriangles opens a triangle command at the end of the list; AddVertex and
    // AddTriangle extend the open (last) command; EndTriangles drops it again when it received
    // no triangle.
    DrawCommand& BeginTriangles(int textureId, const GameObject* source);
    // Returns the vertex's index within the open command.
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void EndTriangles();
    DrawCommand& AddText(const GameObject* source);
};

}  // namespace host

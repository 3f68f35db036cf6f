/*
 * Builds a list of draw commands whose triangles share one vertex array and one index array, each
 * triangle command owning a contiguous run. The order is BeginTriangles, then AddVertex and
 * AddTriangle, then EndTriangles. The add calls extend the last command, so no other command may
 * be started in between. Two finished lists can be compared to see whether they draw the same
 * thing.
 */
#include "host/render/draw_list.hpp"

namespace host {

void DrawList::Clear() {
    clearColor = Color::Black();
    vertices.clear();
    indices.clear();
    commands.clear();
}

std::span<const Vertex> DrawList::VerticesOf(const DrawCommand& command) const {
    // The sum is made in std::size_t so that, where that type has 64 bits, a large offset plus
    // count cannot wrap and pass the test. A run outside the array gives an empty span.
    if (command.kind != DrawCommand::Kind::Triangles ||
        std::size_t(command.firstVertex) + command.vertexCount > vertices.size())
        return {};
    return {vertices.data() + command.firstVertex, command.vertexCount};
}

std::span<const std::uint32_t> DrawList::IndicesOf(const DrawCommand& command) const {
    if (command.kind != DrawCommand::Kind::Triangles ||
        std::size_t(command.firstIndex) + command.indexCount > indices.size())
        return {};
    return {indices.data() + command.firstIndex, command.indexCount};
}

// The returned reference is to an element of `commands`, so it dies if EndTriangles removes the
// command or Clear empties the list.
DrawCommand& DrawList::BeginTriangles(int textureId, const GameObject* source) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawCommand::Kind::Triangles;
    c.source = source;
    c.textureId = textureId;
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    return c;
}

std::uint32_t DrawList::AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices.push_back({position, uv, color});
    // The returned index counts from the command's own first vertex: with firstVertex at 100, the
    // first call still returns 0.
    return commands.back().vertexCount++;
}

// The arguments are indices that AddVertex returned for this same command; they are stored without
// a range check.
void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    commands.back().indexCount += 3;
}

void DrawList::EndTriangles() {
    if (commands.empty()) return;
    DrawCommand& c = commands.back();
    // Vertices without a triangle draw nothing, so they are cut off along with the command.
    // Truncating is correct because the last command's run is the tail of both arrays.
    if (c.kind == DrawCommand::Kind::Triangles && c.indexCount == 0) {
        vertices.resize(c.firstVertex);
        indices.resize(c.firstIndex);
        commands.pop_back();
    }
}

DrawCommand& DrawList::AddText(const GameObject* source) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.source = source;
    return c;
}

bool DrawCommand::SameDrawing(const DrawCommand& o) const {
    // The clip rectangle counts only when clipping is on, so a leftover value in an unclipped
    // command makes no difference.
    if (kind != o.kind || clipped != o.clipped || (clipped && clipRect != o.clipRect)) return false;
    if (kind == Kind::Triangles)
        return textureId == o.textureId && firstVertex == o.firstVertex && vertexCount == o.vertexCount &&
               firstIndex == o.firstIndex && indexCount == o.indexCount;
    // `source` takes no part in either comparison: equal drawings from different objects count as
    // the same.
    return text == o.text && fontSize == o.fontSize && bold == o.bold && color == o.color && rect == o.rect &&
           alignment == o.alignment && wrap == o.wrap;
}

bool DrawList::SameDrawing(const DrawList& o) const {
    // Commands compare only offsets and counts for triangles, so the arrays must be equal as well.
    // Comparing the sizes here also keeps the loop below within `o.commands`.
    if (clearColor != o.clearColor || vertices != o.vertices || indices != o.indices ||
        commands.size() != o.commands.size())
        return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!commands[i].SameDrawing(o.commands[i])) return false;
    return true;
}

}  // namespace host

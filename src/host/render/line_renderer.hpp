#pragma once
// LineRenderer: a polyline through its points with a width that runs from startWidth at the
// first point to endWidth at the last (world units, interpolated along the length) and a
// colour that runs from startColor to endColor. Corners are mitred (the mitre is limited at
// very sharp turns); the ends are cut square at the end points. With useWorldSpace the points
// are world positions; otherwise they are local to the object's transform.

#include <vector>

#include "host/colorable.hpp"
#include "host/math.hpp"
#include "host/render/renderer.hpp"

namespace host {

class LineRenderer : public Renderer, public IColorable {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last points.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (logged).
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float w) { startWidth_ = endWidth_ = w; }

    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    // The start colour; setting it sets both ends.
    Color color() const override { return startColor_; }
    void SetColor(Color c) override { startColor_ = endColor_ = c; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }

    void Render(DrawList& list, const WorldView& view) const override;

private:
    std::vector<Vec3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
};

}  // namespace host

#pragma once
// Image: a sprite (or, without one, a plain rectangle) stretched over the element's rectangle
// and tinted by `color`. fillAmount (0..1) shows only part of it: Horizontal fills from the
// left (fillOrigin 0) or right (1), Vertical from the bottom (0) or top (1), Radial360 sweeps
// around the centre starting at the bottom (0), right (1), top (2) or left (3), clockwise
// unless fillClockwise is false. At 1 the whole image shows; at 0 nothing is drawn. The fill
// changes only what is drawn: hit testing uses the whole rectangle.

#include "host/sprite.hpp"
#include "host/ui/graphic.hpp"

namespace host {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }

    // Keeps the sprite's proportions inside the rectangle (centred) when set.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p) { preserveAspect_ = p; }

    // The sprite's pixel size (0 x 0 without a sprite), for sizing an element to its image.
    Vec2 nativeSize() const;
    void SetNativeSize();

    void PopulateMesh(Mesh& mesh, const Rect& rect) const override;
    int textureId() const override { return sprite_ ? sprite_->textureId : 0; }

private:
    SpritePtr sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace host

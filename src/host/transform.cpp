/*
 * Converts between local and world placement by walking the parent chain, which belongs to the
 * GameObject and is looked up through the owner each time. World values are computed on demand and
 * not cached, so a change to a parent shows in the next query. World setters store the local value
 * that gives the requested result under the present parents.
 */
#include "host/transform.hpp"

#include <cmath>

#include "host/game_object.hpp"

namespace host {
namespace {

Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis reads 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Each level scales, then rotates, then translates; another order would place children differently
// under a rotated or unevenly scaled parent.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = RotateZ(Vec3::Scale(local, localScale_), localEuler_.z) + localPosition_;
    const Transform* t = parent();
    while (t) {
        p = RotateZ(Vec3::Scale(p, t->localScale_), t->localEuler_.z) + t->localPosition_;
        t = t->parent();
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The recursion undoes the outermost parent first, then this level in reverse order:
    // translation, rotation, scale.
    const Transform* t = parent();
    Vec3 p = t ? t->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localEuler_.z);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* t = parent();
    return t ? t->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* t = parent();
    localPosition_ = t ? t->InverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const Transform* t = parent(); t; t = t->parent()) e += t->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    const Transform* t = parent();
    localEuler_ = t ? world - t->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vec3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& kids = owner_->children();
    if (index < 0 || static_cast<std::size_t>(index) >= kids.size()) return nullptr;
    return &kids[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const GameObject* cur = owner_;
    std::size_t start = 0;
    // For "a/b" the segments start at 0 and 2, then start becomes 4 and the loop ends. A missing
    // segment makes cur null and stops the walk.
    while (cur && start <= nameOrPath.size()) {
        std::size_t slash = nameOrPath.find('/', start);
        if (slash == std::string_view::npos) slash = nameOrPath.size();
        cur = cur->FindChild(nameOrPath.substr(start, slash - start));
        start = slash + 1;
    }
    return cur ? &const_cast<GameObject*>(cur)->transform() : nullptr;
}

}  // namespace host

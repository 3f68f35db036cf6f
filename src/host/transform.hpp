#pragma once
// Transform: the placement of a GameObject. Local values are relative to the parent; world
// values compose through the parents. The host is two-dimensional: only the z angle rotates
// (x and y angles are kept and composed by addition but do not turn anything).

#include <string_view>

#include "host/math.hpp"

namespace host {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    // Euler angles in degrees.
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World values.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // Same as eulerAngles(): the world rotation as Euler degrees.
    Vec3 rotation() const { return eulerAngles(); }
    // The product of the scales down the parent chain.
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { localPosition_ += delta; }
    // Adds to the local Euler angles.
    void Rotate(Vec3 eulerDegrees) { localEuler_ += eulerDegrees; }

    // Hierarchy, through the object.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = false);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Direct child by name, or a path "a/b/c" of direct children; active or not.
    Transform* Find(std::string_view nameOrPath) const;

private:
    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace host

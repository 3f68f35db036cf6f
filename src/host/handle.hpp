#pragma once
// Object identity and weak handles. Every GameObject and Component is a host::Object; a
// Handle<T> refers to one without owning it and reads empty once the object is destroyed
// (at the end of the frame of a Destroy, or at once for DestroyImmediate and scene loads).

#include <memory>
#include <type_traits>

namespace host {

namespace detail {
// Shared between an object and its handles; outlives the object.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() : life_(std::make_shared<detail::Liveness>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once Destroy was called on this object (or its object); it is still usable until
    // the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class Engine;
    friend class GameObject;
    template <class T>
    friend class Handle;
    std::shared_ptr<detail::Liveness> life_;
    bool destroyRequested_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(T* object) {
        if (object) {
            ptr_ = object;
            life_ = static_cast<const Object*>(object)->life_;
        }
    }
    // From a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    // The object, or nullptr once it is destroyed (or for an empty handle).
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they were made from the same object.
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.ptr_);
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    T* ptr_ = nullptr;
    std::shared_ptr<const detail::Liveness> life_;
};

template <class T>
Handle<T> MakeHandle(T* object) {
    return Handle<T>(object);
}

}  // namespace host

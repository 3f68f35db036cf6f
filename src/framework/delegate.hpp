#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <typeinfo>
#include <utility>

namespace Kelvra::Core {

namespace detail {
std::string DemangledName(const std::type_info& type);
std::string DescribeTarget(const std::type_info& type, const void* target);
}  // namespace detail

template <class Signature>
class Delegate;

// A callable that remembers what it calls, so that two delegates naming the same method of the
// same object compare equal even when they were made separately:
//
//     dispatcher.AddListener(key, Delegate<...>::Bind(this, &View::Handle), 0);
//     dispatcher.RemoveListener(key, Delegate<...>::Bind(this, &View::Handle));   // finds it
//
// A delegate made from a free function equals any delegate of the same function. A delegate made
// from any other callable (a lambda) has no such identity: it equals only its own copies.
// The delegate does not own its target; whoever registers a bound delegate removes it before the
// target goes away.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class T, class Member>
    static Delegate Bind(T* target, Member member) {
        static_assert(std::is_member_function_pointer_v<Member>, "Bind takes a member function");
        return Delegate(std::make_shared<const BoundModel<T, Member>>(target, member));
    }

    static Delegate FromFunction(R (*function)(Args...)) {
        return Delegate(std::make_shared<const FunctionModel>(function));
    }

    template <class F>
    static Delegate FromCallable(F callable) {
        return Delegate(std::make_shared<const CallableModel<F>>(std::move(callable)));
    }

    explicit operator bool() const { return impl_ != nullptr; }

    R operator()(Args... args) const { return impl_->Call(std::forward<Args>(args)...); }

    // The bound object, or nullptr for free functions, callables and the empty delegate.
    const void* target() const { return impl_ ? impl_->Target() : nullptr; }

    // Text naming the target's type and address (for log messages).
    std::string ToString() const { return impl_ ? impl_->Describe() : std::string("(empty)"); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.impl_ == b.impl_) return true;
        if (!a.impl_ || !b.impl_) return false;
        return a.impl_->Equals(*b.impl_);
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual R Call(Args... args) const = 0;
        virtual bool Equals(const Concept& other) const = 0;
        virtual const void* Target() const = 0;
        virtual std::string Describe() const = 0;
    };

    template <class T, class Member>
    struct BoundModel final : Concept {
        BoundModel(T* t, Member m) : target(t), member(m) {}
        R Call(Args... args) const override { return std::invoke(member, target, std::forward<Args>(args)...); }
        bool Equals(const Concept& other) const override {
            auto* o = dynamic_cast<const BoundModel*>(&other);
            return o != nullptr && o->target == target && o->member == member;
        }
        const void* Target() const override { return target; }
        std::string Describe() const override { return detail::DescribeTarget(typeid(T), target); }
        T* target;
        Member member;
    };

    struct FunctionModel final : Concept {
        explicit FunctionModel(R (*f)(Args...)) : function(f) {}
        R Call(Args... args) const override { return function(std::forward<Args>(args)...); }
        bool Equals(const Concept& other) const override {
            auto* o = dynamic_cast<const FunctionModel*>(&other);
            return o != nullptr && o->function == function;
        }
        const void* Target() const override { return nullptr; }
        std::string Describe() const override { return "function"; }
        R (*function)(Args...);
    };

    template <class F>
    struct CallableModel final : Concept {
        explicit CallableModel(F f) : callable(std::move(f)) {}
        R Call(Args... args) const override { return std::invoke(callable, std::forward<Args>(args)...); }
        bool Equals(const Concept& other) const override { return &other == this; }
        const void* Target() const override { return nullptr; }
        std::string Describe() const override { return detail::DemangledName(typeid(F)); }
        F callable;
    };

    explicit Delegate(std::shared_ptr<const Concept> impl) : impl_(std::move(impl)) {}

    std::shared_ptr<const Concept> impl_;
};

}  // namespace Kelvra::Core

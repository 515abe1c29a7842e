#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowDeadReference(const char* where);

/// Set while Node::Copy runs: points a reference into the original at the same part of the copy.
extern void (*redirectCopiedRef)(void*& target, Lifetime& lifetime);
}  // namespace detail

/// A reference that is false once its target is destroyed. Using a false one throws. `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target) _lifetime = target->Life();
    }

    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.Life()) {}

    /// For an interface or a member of the object that `lifetime` belongs to.
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(target ? lifetime : Lifetime{}) {}

    Ref(const Ref& other) noexcept : _target(other._target), _lifetime(other._lifetime) {
        if (detail::redirectCopiedRef) [[unlikely]] {
            void* target = const_cast<std::remove_const_t<T>*>(_target);
            detail::redirectCopiedRef(target, _lifetime);
            _target = static_cast<T*>(target);
        }
    }
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return _lifetime.IsAlive(); }
    /// The target, or null.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_lifetime.IsAlive()) detail::ThrowDeadReference(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; false when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _lifetime};
    }

    Lifetime Life() const { return _lifetime; }

    /// All false references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

/// The object that a tween or a subscription dies with. Made from `this`, an object or a Ref.
class Owner {
public:
    Owner() = default;
    Owner(const Object& object) : _lifetime(object.Life()) {}
    Owner(const Object* object) : _lifetime(object ? object->Life() : Lifetime{}) {}
    template <class T>
    Owner(const Ref<T>& ref) : _lifetime(ref.Life()) {}

    bool IsAlive() const { return _lifetime.IsAlive(); }
    bool IsSet() const { return _lifetime != Lifetime{}; }
    bool operator==(const Owner&) const = default;

private:
    Lifetime _lifetime;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Life().Id(); }
};

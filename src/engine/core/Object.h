#pragma once

#include <cstdint>

namespace engine {

/// Says whether an Object still exists, without touching it. Main thread only.
class Lifetime {
public:
    static Lifetime Begin();
    void End() const;

    bool IsAlive() const { return _generation != 0 && s_generations[_slot] == _generation; }
    /// Never shared by two objects; 0 for none.
    uint64_t Id() const { return uint64_t{_slot} << 32 | _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    static uint32_t* s_generations;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Anything that a Ref can point at and that can own tweens and subscriptions: nodes, components, and plain classes
/// that derive from it.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { _lifetime.End(); }

    Lifetime Life() const { return _lifetime; }

protected:
    explicit Object(Lifetime reserved) : _lifetime(reserved) {}

private:
    Lifetime _lifetime;
};

/// The owner for static code's tweens and subscriptions. It lives until the app ends.
Object& AppOwner();

}  // namespace engine

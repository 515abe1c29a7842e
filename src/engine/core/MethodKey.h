#pragma once

#include <array>
#include <cstring>

namespace engine {

/// Identifies a member function whatever its class, so that a call or a subscription can be cancelled by naming it.
class MethodKey {
public:
    MethodKey() = default;

    template <class Class, class Signature>
    MethodKey(Signature Class::*method) {
        static_assert(sizeof method <= sizeof _bytes);
        std::memcpy(_bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> _bytes{};
};

}  // namespace engine

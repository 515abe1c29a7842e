#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs `reset` once, when the app ends. The latest registered runs first.
void AtAppEnd(std::function<void()> reset);
void ResetStatics();

/// A static variable that is back at its first value when the app starts again in the same process, as it does in
/// tests. Every mutable static is one of these (an Event or a Ref needs none). Main thread only.
///
///     static inline Static<int> openCount{0};    ++*openCount;
///     Static<State> state;                       state->queue.clear();
template <class T>
class Static {
public:
    Static() : _make([] { return new T(); }) {}
    explicit Static(T first) : _make([first] { return new T(first); }) {}
    Static(const Static&) = delete;

    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

    T& operator*() {
        if (!_value) {
            _value = _make();
            AtAppEnd([this] {
                delete _value;
                _value = nullptr;
            });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    std::function<T*()> _make;
    T* _value = nullptr;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// Names one subscription, for removing a lambda.
enum class Subscription : uint64_t { None };

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy starts with no subscribers: theirs is a tie to the original.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes the latest subscription of that method. Removing what is absent is harmless.
    void Unsubscribe(Owner owner, MethodKey method);
    void Unsubscribe(Subscription subscription);
    /// Removes every subscription of the owner.
    void Unsubscribe(Owner owner);
    void Clear();
    bool HasSubscribers() const;

    /// Subscriptions held by all events together.
    static int LiveCount();

protected:
    using Handler = std::function<void(void* arguments)>;
    Subscription Add(Owner owner, MethodKey method, Handler handler);
    void Dispatch(void* arguments) const;

private:
    struct Entry;
    std::vector<std::shared_ptr<const Entry>> _entries;
};

/// Calls its subscribers at once, in order, over a snapshot. A subscription dies with its owner, so a static event
/// needs no clean-up; static code subscribes as AppOwner().
template <class... Args>
class Event : public EventBase {
public:
    template <std::invocable<const Args&...> Callback>
    Subscription Subscribe(Owner owner, Callback callback) {
        return Add(owner, {}, Wrap(std::move(callback)));
    }

    template <class Self, class Class, class Signature>
    Subscription Subscribe(Self* self, Signature Class::*method) {
        return Add(self, method, Wrap([self, method](const Args&... args) { (self->*method)(args...); }));
    }

    void Raise(const Args&... args) const {
        Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Callback>
    static Handler Wrap(Callback callback) {
        return [callback = std::move(callback)](void* arguments) mutable {
            std::apply(callback, *static_cast<Arguments*>(arguments));
        };
    }
};

}  // namespace engine

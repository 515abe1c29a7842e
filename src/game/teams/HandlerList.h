#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vintral {

/// Names one added handler, for taking it off again.
enum class HandlerId : uint64_t { None };

/// The handlers of one of the team feature's events. Unlike the engine's events, a handler that throws stops the
/// later ones, and its error reaches whoever raised the event. Handlers run in the order they were added, over the
/// list as it was when the raise began; adding and removing is safe from any thread.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(const Args&...)>;

    HandlerId Add(Handler handler) {
        std::scoped_lock lock(_guard);
        const HandlerId id{++_last};
        auto next = std::make_shared<Entries>(*_entries);
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        _entries = std::move(next);
        return id;
    }

    /// Removing what is absent is harmless.
    void Remove(HandlerId id) {
        std::scoped_lock lock(_guard);
        auto next = std::make_shared<Entries>(*_entries);
        std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
        _entries = std::move(next);
    }

    bool HasHandlers() const { return !Snapshot()->empty(); }

    void Raise(const Args&... args) const {
        const std::shared_ptr<const Entries> entries = Snapshot();
        for (const Entry& entry : *entries) (*entry.handler)(args...);
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<const Handler> handler;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<const Entries> Snapshot() const {
        std::scoped_lock lock(_guard);
        return _entries;
    }

    mutable std::mutex _guard;
    std::shared_ptr<const Entries> _entries = std::make_shared<const Entries>();
    uint64_t _last = 0;
};

}  // namespace vintral

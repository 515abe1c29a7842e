#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vintral {

/// An event of the chat: its handlers run in the order they were added, over the list as it stood when it was raised,
/// and a handler that throws stops the ones after it, its failure going on to whoever raised the event. Adding and
/// removing swap the whole list at once, so they are safe from any thread.
template <class... Args>
class ChatEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    enum class Id : uint64_t { None };

    Id Add(Handler handler) {
        const Id id{lastId.fetch_add(1) + 1};
        Change([&](List& list) { list.emplace_back(id, std::move(handler)); });
        return id;
    }

    /// Removing what is absent is harmless.
    void Remove(Id id) {
        if (id == Id::None) return;
        Change([&](List& list) { std::erase_if(list, [id](const auto& entry) { return entry.first == id; }); });
    }

    bool HasHandlers() const {
        const std::shared_ptr<const List> list = handlers.load();
        return list && !list->empty();
    }

    void Raise(const Args&... args) const {
        const std::shared_ptr<const List> list = handlers.load();
        if (!list) return;
        for (const auto& [id, handler] : *list) handler(args...);
    }

private:
    using List = std::vector<std::pair<Id, Handler>>;

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> current = handlers.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            edit(*next);
            if (handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers;
    std::atomic<uint64_t> lastId{0};
};

}  // namespace vintral

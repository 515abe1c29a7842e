/*
 * Holds subscriptions in the order of their adding and calls them over a copy of the list. Entries
 * whose owner has died are swept out only by the next Add, so HasSubscribers and Dispatch check
 * the owner for themselves.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Fault.h"

namespace engine {
namespace {

uint64_t lastId = 0;
int liveCount = 0;

}  // namespace

struct EventBase::Entry {
    Entry(Owner owner, MethodKey method, Handler handler) : owner(owner), method(method), handler(std::move(handler)) {
        ++liveCount;
    }
    Entry(const Entry&) = delete;
    ~Entry() { --liveCount; }

    // Counting starts at 1, which leaves 0 for Subscription::None.
    Subscription id{++lastId};
    Owner owner;
    MethodKey method;
    Handler handler;
};

Subscription EventBase::Add(Owner owner, MethodKey method, Handler handler) {
    std::erase_if(_entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    return _entries.emplace_back(std::make_shared<Entry>(owner, method, std::move(handler)))->id;
}

void EventBase::Unsubscribe(Owner owner, MethodKey method) {
    const auto latest = std::find_if(_entries.rbegin(), _entries.rend(), [&](const auto& entry) {
        return entry->owner == owner && entry->method == method;
    });
    // A reverse iterator's base lies one place past its item, so it is moved on by one before the
    // conversion.
    if (latest != _entries.rend()) _entries.erase(std::next(latest).base());
}

void EventBase::Unsubscribe(Subscription subscription) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->id == subscription; });
}

void EventBase::Unsubscribe(Owner owner) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->owner == owner; });
}

void EventBase::Clear() {
    _entries.clear();
}

bool EventBase::HasSubscribers() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->owner.IsAlive(); });
}

int EventBase::LiveCount() {
    return liveCount;
}

void EventBase::Dispatch(void* arguments) const {
    // The copy shares the entries, so handlers may change the list. One unsubscribed during the
    // raise still runs if its owner lives.
    const auto snapshot = _entries;
    for (const auto& entry : snapshot) {
        // Checked just before the call, as an earlier handler may have ended this owner.
        if (entry->owner.IsAlive()) Guarded([&] { entry->handler(arguments); });
    }
}

}  // namespace engine

/*
 * Keeps one waiting routine per host, keyed by the id of the host's life, and runs the callback
 * when a press arrives.
 */
#include "game/foundation/helpers/InteractionWatcher.h"

#include "engine/core/Input.h"

namespace vintral::InteractionWatcher {
namespace {

Static<std::unordered_map<uint64_t, RoutineHandle>> watches;

Routine Watch(Action onInteract) {
    co_await NextStep();
    co_await Until(Input::WasPressed);
    onInteract();
}

}  // namespace

void StartInteractionWatch(Ref<Component> host, Action onInteract) {
    if (!host || !onInteract) return;
    CancelInteractionWatch(host);
    (*watches)[host.Life().Id()] = host->StartRoutine(Watch(std::move(onInteract)));
}

void CancelInteractionWatch(Ref<Component> host) {
    if (const auto found = watches->find(host.Life().Id()); found != watches->end()) found->second.Stop();
    // A finished watch doesn't remove its own entry, so this sweep also drops those of other
    // hosts.
    std::erase_if(*watches, [](const auto& entry) { return !entry.second.IsRunning(); });
}

}  // namespace vintral::InteractionWatcher

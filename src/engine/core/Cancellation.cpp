/*
 * Carries a request to stop from a source to the actions registered on its tokens. A source and
 * its tokens share ownership of one state, while registrations, links and timers hold it weakly
 * and so do not keep it alive. Cancelling raises the flag first and runs the actions after. A
 * linked source hangs an action on each parent token that cancels its own state.
 */
#include "engine/core/Cancellation.h"

#include <atomic>

#include "engine/core/Fault.h"
#include "engine/core/Task.h"

namespace engine {

struct detail::CancelState {
    std::atomic<bool> cancelled = false;
    // Raised before use, so the first id is 1 and 0 can stand for no registration.
    uint64_t lastId = 0;
    std::vector<std::pair<uint64_t, std::function<void(const CancellationToken&)>>> actions;
};

std::string Failure::InnerMessage() const {
    if (!_inner) return {};
    try {
        // An exception_ptr can be read only by throwing it again. Anything not derived from
        // std::exception has no message to give and yields empty text.
        std::rethrow_exception(_inner);
    } catch (const std::exception& inner) {
        return inner.what();
    } catch (...) {
        return {};
    }
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Reset() {
    // After a cancel the list is already empty, and after the last owner is gone there is no
    // state; either way nothing is left to erase.
    if (const auto state = _state.lock()) {
        std::erase_if(state->actions, [this](const auto& action) { return action.first == _id; });
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancelled() const {
    return _state && _state->cancelled.load();
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw Canceled(*this);
}

CancellationRegistration CancellationToken::OnCancel(std::function<void()> action) const {
    return OnCancel([action = std::move(action)](const CancellationToken&) { action(); });
}

CancellationRegistration CancellationToken::OnCancel(std::function<void(const CancellationToken&)> action) const {
    if (!_state) return {};
    // A late action runs inside this call and gets an empty registration. Storing it would be no
    // use, as the list is run just once.
    if (IsCancelled()) {
        Guarded([&] { action(*this); });
        return {};
    }
    const uint64_t id = ++_state->lastId;
    _state->actions.emplace_back(id, std::move(action));
    return CancellationRegistration(_state, id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancelState>()) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& token : tokens) {
        // The capture is weak because a parent's list may outlive this source. If a parent is
        // already cancelled the action runs during this very call, so the caller receives a source
        // that is cancelled from the start.
        source._links.push_back(token.OnCancel([weak = std::weak_ptr(source._state)] {
            if (const auto state = weak.lock()) CancellationSource::CancelState(*state, CancellationToken(state));
        }));
    }
    return source;
}

CancellationSource::CancellationSource(CancellationSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)), _timer(std::exchange(other._timer, 0)) {}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        // Once the id is overwritten, nothing could remove the old timer any more.
        if (_timer) detail::RemoveGameTimer(_timer);
        _state = std::move(other._state);
        _links = std::move(other._links);
        _timer = std::exchange(other._timer, 0);
    }
    return *this;
}

CancellationSource::~CancellationSource() {
    if (_timer) detail::RemoveGameTimer(_timer);
}

bool CancellationSource::IsCancelled() const {
    return _state && _state->cancelled.load();
}

void CancellationSource::Cancel() {
    if (_state) CancelState(*_state, Token());
}

void CancellationSource::CancelAfter(double seconds) {
    if (!_state || IsCancelled()) return;
    if (_timer) detail::RemoveGameTimer(std::exchange(_timer, 0));
    _timer = detail::AddGameTimer(seconds, [weak = std::weak_ptr(_state)] {
        if (const auto state = weak.lock()) CancelState(*state, CancellationToken(state));
    });
}

void CancellationSource::CancelState(detail::CancelState& state, const CancellationToken& token) {
    // The exchange lets only the first call through, so an action that cancels its own source
    // again returns here.
    if (state.cancelled.exchange(true)) return;
    // Moved out first: an action may end its own registration, or another.
    for (auto& [id, action] : std::exchange(state.actions, {})) Guarded([&] { action(token); });
}

}  // namespace engine

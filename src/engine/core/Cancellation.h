#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// Asking work to stop, and the failures that say why it stopped. Main thread only, except IsCancelled.
namespace engine {

namespace detail {
struct CancelState;
}

/// A failure that may carry the one that caused it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message, std::exception_ptr inner = {})
        : std::runtime_error(message), _inner(std::move(inner)) {}

    std::exception_ptr Inner() const { return _inner; }
    /// The inner failure's message, or nothing without one.
    std::string InnerMessage() const;

private:
    std::exception_ptr _inner;
};

/// Work that ran out of time. It is not a cancellation, though it often follows one.
class TimedOut : public Failure {
public:
    using Failure::Failure;
};

/// Removes its action from a token when it is destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Reset(); }

    void Reset();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancelState> _state;
    uint64_t _id = 0;
};

/// Tells whether its source was cancelled. The empty token never is; copies are cheap and equal.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Safe on any thread.
    bool IsCancelled() const;
    /// False for the empty token.
    bool CanBeCancelled() const { return _state != nullptr; }
    /// Throws Canceled with this token.
    void ThrowIfCancelled() const;
    /// Runs `action` when the source is cancelled, or at once when it already is; never after the registration ends.
    [[nodiscard]] CancellationRegistration OnCancel(std::function<void()> action) const;
    /// The same, with the token that fired, which a Canceled failure names.
    [[nodiscard]] CancellationRegistration OnCancel(std::function<void(const CancellationToken&)> action) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    friend class CancellationRegistration;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancelState> _state;
};

/// A wait or a piece of work given up because a token was cancelled, or because its owner is gone. `Token` says which
/// token fired; it is the empty one when no token did.
class Canceled : public Failure {
public:
    explicit Canceled(CancellationToken token = {}, const std::string& message = "The operation was canceled.")
        : Failure(message), _token(std::move(token)) {}

    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

/// Cancels the tokens it gives out. Destroying it lets go of its links and its timer, and its tokens are then never
/// cancelled.
class CancellationSource {
public:
    CancellationSource();
    /// Cancelled as soon as any of the tokens is, at once if one already is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationSource(CancellationSource&& other) noexcept;
    CancellationSource& operator=(CancellationSource&&) noexcept;
    ~CancellationSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const;
    /// Runs the tokens' actions at once, in the order they were registered. A second call does nothing.
    void Cancel();
    /// Cancels after that many seconds of game time, which stands still at a time scale of 0. A later call replaces
    /// the earlier one.
    void CancelAfter(double seconds);

private:
    static void CancelState(detail::CancelState& state, const CancellationToken& token);

    std::shared_ptr<detail::CancelState> _state;
    std::vector<CancellationRegistration> _links;
    uint64_t _timer = 0;
};

}  // namespace engine

#pragma once

#include <typeindex>

#include "game/economy/rewards/RewardRequest.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// A reward screen as RewardUIManager knows it. It starts active, registers itself and hides.
class IRewardUI : public Component {
public:
    Event<> OnClosed;

    bool IsOpen() const { return _isOpen; }
    /// The screen may decline, and then calls `onComplete` at once.
    void OpenAny(const RewardRequest& request, Action onComplete);
    virtual std::type_index RequestType() const = 0;

protected:
    void OnStart() override;
    /// For the screen to call when it has finished.
    void InvokeOnClosed();

    Ref<ui::CanvasGroup> canvasGroup;
    bool _isOpen = false;

private:
    virtual void OpenTyped(const RewardRequest& request, Action onComplete) = 0;
    void SetShown(bool shown);
};

/// The base of the screen that shows requests of class `T`.
template <class T>
class BaseRewardUI : public IRewardUI {
public:
    virtual void Open(const T& request, Action onComplete) = 0;
    std::type_index RequestType() const final { return typeid(T); }

private:
    void OpenTyped(const RewardRequest& request, Action onComplete) final {
        Open(dynamic_cast<const T&>(request), std::move(onComplete));
    }
};

}  // namespace vintral

#pragma once

#include <typeindex>

#include "game/economy/rewards/RewardRequest.h"
#include "game/kit/Ui.h"

namespace vintral {

/// What the reward screens share: a backdrop, a title and a prompt round the goods, and the way from opening through
/// the player's tap to the end. A screen starts active, registers itself with RewardUIManager and hides.
class IRewardUI : public Component {
public:
    Event<> OnClosed;

    bool IsOpen() const { return _isOpen; }
    /// The screen may decline, and then calls `onComplete` at once.
    virtual void OpenAny(const RewardRequest& request, Action onComplete) = 0;
    virtual std::type_index RequestType() const = 0;

protected:
    static constexpr float BlackFadeInDuration = 0.25f;
    static constexpr float ElementPopDuration = 0.25f;
    static constexpr float ElementStagger = 0.08f;

    /// For a layout: sets the references below.
    void BuildFrame();
    void FitGrid(int cellCount);

    /// Takes the screen over, with nothing showing yet. The open sequence follows in a moment.
    void Begin(const RewardRequest& request, std::vector<RewardModel> rewards, Action onComplete);
    void OnTap();
    virtual void CloseInternal();

    virtual void PlayOpenSequence(Sequence sequence) = 0;
    /// The title and the prompt are in the sequence already.
    virtual void PlayCloseSequence(Sequence sequence) = 0;
    Tween FadeBackdrop(float alpha, float seconds) const;
    static Tween PopIn(Ref<Node> element);
    static Tween PopOut(Ref<Node> element, float seconds);

    Ref<ui::Image> blackScreen;
    Ref<Node> titleRoot;
    Ref<Node> tapRoot;
    Ref<Node> rewardsGridContent;
    Ref<Node> overlayRoot;
    /// As they are shown.
    std::vector<RewardModel> _sortedRewards;

private:
    void OnStart() override;
    void SetupClosedVisualState();
    void StartOpening();
    void PrepareTargets();

    Ref<ui::Text> titleText;
    Ref<ui::Text> tapText;
    Ref<ui::Button> fullScreenButton;
    Action _onComplete;
    Tween _openSeq;
    bool _isOpen = false;
};

/// The base of the screen that shows requests of class `T`.
template <class T>
class BaseRewardUI : public IRewardUI {
public:
    virtual void Open(const T& request, Action onComplete) = 0;

    void OpenAny(const RewardRequest& request, Action onComplete) final {
        Open(dynamic_cast<const T&>(request), std::move(onComplete));
    }
    std::type_index RequestType() const final { return typeid(T); }
};

}  // namespace vintral

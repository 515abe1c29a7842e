#pragma once

#include "game/events/quest/ButtonQuestMultiplierBar.h"
#include "game/kit/InfoPanelAnimator.h"
#include "game/kit/Ui.h"

namespace vintral {

class ButtonQuestCardView;
class ButtonQuestManager;

/// The quest's rules, in a few rows that pop in one after another.
class ButtonQuestInfoPanel final : public Component {
public:
    static Ref<ButtonQuestInfoPanel> Build(Node& parent);

    void Open(Action onHide = {});
    void Hide();

private:
    std::vector<kit::InfoPanelAnimator> _animators;
    Action OnHide;
    Sequence _entrance;
};

/// The quest's cards, the last at the top, under the current card's tokens and the multiplier: a tap on the home
/// screen's widget opens it on the current card.
class ButtonQuestView final : public Component {
public:
    static Ref<ButtonQuestView> Build(Node& parent);

    static inline Event<> OnOpened;
    static inline Event<> OnClosed;

    /// Horizontal anchors of the marker's centre, by step.
    static constexpr std::array<float, 5> MarkerAnchors{0.1476f, 0.3233f, 0.5f, 0.6757f, 0.8524f};

    bool IsOpen() const { return _isOpen; }
    void Open(bool centerOnCurrentCard);
    void Close();
    void UpdateTimerText(const std::string& text);
    void SetCloseButtonInteractable(bool interactable);
    Routine PlayAutoScrollToTop(float duration, Action onComplete);

    void ExitBtnPressed();
    void InfoBtnPressed();

    Ref<ButtonQuestInfoPanel> buttonQuestInfoPanel;

private:
    ButtonQuestManager* Manager();
    void BuildCards();
    void RefreshHeader();
    void PlaceMarker(int multiplier);
    void RefreshGrandPrizeTag();
    void CenterOnCurrentCard();

    Ref<Node> root;
    Ref<Node> progressBarRewardContainer;
    Ref<ui::Slider> progressBarFillImage;
    Ref<ui::Text> progressBarText;
    ButtonQuestMultiplierBar multiplierBar;
    Ref<ui::Text> timerText;
    Ref<ui::ScrollView> scrollRect;
    Ref<Node> scrollRectContent;
    Ref<ui::Button> closeButton;
    Ref<Node> grandPrizeTag;
    Ref<ui::Text> grandPrizeText;

    bool _isOpen = false;
    bool _cardsBuilt = false;
    /// The window whose rows the list holds.
    int64_t _cardsWindow = 0;
    Ref<Node> _currentCardRect;
};

}  // namespace vintral

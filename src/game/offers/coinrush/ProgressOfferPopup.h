#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace vintral {

class ProgressOfferInfoPanel;
class ProgressOfferMainButtonController;
class ProgressOfferTierView;

/// The coin rush: its tiers in a list that scrolls to the newest win, the buy button and the claims.
class ProgressOfferPopup final : public PopUpBase {
public:
    /// `button` is the home's button that opens it, whose badge a claim clears.
    static Ref<ProgressOfferPopup> Build(Node& parent, Ref<ProgressOfferMainButtonController> button);

    static constexpr float ProgressSecondsPerStep = 0.5f;

    void Open() override;
    void Close() override;
    void UpdateTimerText(const std::string& text);
    void ExitBtnPressed();
    void InfoBtnPressed();
    Ref<ProgressOfferInfoPanel> InfoPanel() const { return progressOfferInfoPanel; }

private:
    void OnCreate() override;
    void BuildTierList();
    void ScrollToCard(int index, float seconds, Ease ease = Ease::InOutQuad);
    float CenteredPosition(int index) const;
    void ShowBought();
    void RefreshPrice();
    void Buy();
    void OnPurchased(bool isSuccess);
    void PlayUnlockWave();
    void OnTierClicked(int index);

    Ref<ProgressOfferInfoPanel> progressOfferInfoPanel;
    Ref<ProgressOfferMainButtonController> progressOfferMainButtonController;
    Ref<ui::Text> timerText;
    Ref<ui::Text> badgeText;
    Ref<ui::Text> earnUpToText;
    Ref<ui::Text> descriptionText;
    Ref<ui::Text> priceText;
    Ref<Node> tiersContent;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::Button> buyButton;
    /// Above the list, for what flies off the cards.
    Ref<Node> overlayRoot;

    float scrollDurationPerCard = 0.5f;
    float unlockWaveDelayBetween = 0.25f;
    float scrollToTopDuration = 0.35f;
    float minWaveScrollDuration = 1.2f;

    std::vector<Ref<ProgressOfferTierView>> _spawned;
    int _openPrevSeen = 0;
    int _openCurrTotal = 0;
    Tween _scroll;
};

}  // namespace vintral

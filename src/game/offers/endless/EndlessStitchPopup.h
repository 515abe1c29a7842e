#pragma once

#include "game/offers/endless/EndlessStitchRemoteConfig.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class EndlessStitchCardView;
class EndlessStitchInfoPanel;

/// The endless stitch: a window of six cards of the chain, of which the front one can be taken. Taking it grants its
/// goods, and the others slide one place on while the next card of the chain joins at the end.
class EndlessStitchPopup final : public PopUpBase {
public:
    static Ref<EndlessStitchPopup> Build(Node& parent);

    static constexpr int WindowSize = 6;

    void Open() override;
    void Close() override;
    void ExitBtnPressed() { Close(); }
    void UpdateTimerText(const std::string& text);
    void RefreshTimer();
    void RebuildCardsWindow();
    void OnActiveCardClicked();
    void ShowLockedToast();
    Ref<EndlessStitchInfoPanel> InfoPanel() const { return infoPanel; }

private:
    Ref<EndlessStitchCardView> MakeView(int globalIndex, int slot);
    void PlaceOnSlot(EndlessStitchCardView& view, int slot) const;
    void WireActiveOnlyFirstCard();
    void UpdateLocks();
    void OnPurchased(bool isSuccess, const EndlessStitchRemoteConfig::Card& bought, Ref<EndlessStitchCardView> view);
    Routine ClaimVisualSequence(Ref<EndlessStitchCardView> view, bool grantGoods, bool advanceProgress);
    Routine ShiftLeftAndAppendNewCard();

    Ref<ui::Text> timerText;
    std::vector<Ref<Node>> cardSlots;
    Ref<Node> cardsContainer;
    /// Above the cards, for the flying lock.
    Ref<Node> overlayRoot;
    Ref<EndlessStitchInfoPanel> infoPanel;

    float shiftDuration = 0.28f;
    float shiftStagger = 0.04f;
    float newCardPopDuration = 0.18f;

    std::vector<Ref<EndlessStitchCardView>> _spawned;
    bool _claimInProgress = false;
    int _tailGlobalIndex = 0;
    RoutineHandle _claim;
};

}  // namespace vintral

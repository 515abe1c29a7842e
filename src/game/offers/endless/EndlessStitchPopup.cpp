/*
 * Shows the front of the manager's chain as a row of card views and plays the taking of the first
 * one. _spawned holds the views in slot order, so its first entry is the card that can be taken,
 * and _tailGlobalIndex is the chain index of its last. A card that isn't paid goes from the click
 * to the claim routine, which grants, advances and animates. A paid one goes through the purchase
 * first, and OnPurchased grants and advances before the same routine runs for the visuals alone.
 * _claimInProgress turns clicks away meanwhile, until the routine ends, the purchase fails or the
 * popup closes.
 */
#include "game/offers/endless/EndlessStitchPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/offers/endless/EndlessStitchCardView.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float ChestPreviewDelay = 0.15f;

}  // namespace

void EndlessStitchPopup::Open() {
    PopUpBase::Open();
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (manager) manager->RecordPopUpSeen();
    RefreshTimer();
    RebuildCardsWindow();
}

void EndlessStitchPopup::Close() {
    _claimInProgress = false;
    // The routine is stopped before the views are destroyed, as it would otherwise go on animating
    // nodes that are gone.
    _claim.Stop();
    PopUpBase::Close();
    for (const Ref<EndlessStitchCardView>& view : _spawned) {
        if (view) view->node.Destroy();
    }
    _spawned.clear();
}

void EndlessStitchPopup::UpdateTimerText(const std::string& text) {
    timerText->SetText(text);
}

void EndlessStitchPopup::RefreshTimer() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    TimeSpan remaining;
    // When no remaining time is given, the text keeps what it last showed.
    if (manager && manager->TryGetActiveRemaining(remaining)) {
        UpdateTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
    }
}

// The window of cards.

void EndlessStitchPopup::PlaceOnSlot(EndlessStitchCardView& view, int slot) const {
    view.node.SetLocalPosition(cardSlots[slot]->LocalPosition());
    view.node.SetLocalEuler({0, 0, 0});
    view.node.SetLocalScale(1);
}

Ref<EndlessStitchCardView> EndlessStitchPopup::MakeView(int globalIndex, int slot) {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    // An index that has no card still yields a view, left unbound, so the row keeps its places.
    const EndlessStitchManager::Card* card = manager->GetCardAtGlobal(globalIndex);
    const Ref<EndlessStitchCardView> view = EndlessStitchCardView::Build(*cardsContainer);
    view->node.name = fmt::format("Card_{}", globalIndex);
    if (card) view->Bind(*card);
    PlaceOnSlot(*view, slot);
    view->SetSlotIndex(slot);
    return view;
}

void EndlessStitchPopup::RebuildCardsWindow() {
    for (const Ref<EndlessStitchCardView>& view : _spawned) {
        if (view) view->node.Destroy();
    }
    _spawned.clear();
    // The old views are gone before these checks, so an offer that is off or has no cards leaves
    // an empty row and not a stale one.
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (!manager || !manager->IsEnabled()) return;
    const int start = manager->GetProgressIndex();
    const std::vector<EndlessStitchManager::Card> window = manager->GetWindow(start, WindowSize);
    if (window.empty()) return;
    // The slots bound the loop too, so that MakeView never indexes past them. With progress at 4,
    // six cards and six slots, the views stand for chain indexes 4 to 9.
    for (int index = 0; index < static_cast<int>(window.size()) && index < static_cast<int>(cardSlots.size());
         ++index) {
        _spawned.push_back(MakeView(start + index, index));
    }
    // Counted from the views really made and not from WindowSize, so that the next card to join
    // follows the last one shown.
    _tailGlobalIndex = manager->GetTailGlobalIndexForWindow(start, static_cast<int>(_spawned.size()));
    WireActiveOnlyFirstCard();
    UpdateLocks();
    if (_spawned.front()->GetData().type == EndlessStitchRemoteConfig::ChestCard) {
        // Captures the view and not its place in the row, which may have been rebuilt or cleared
        // by the time the delay ends.
        tween::DelayedCall(this, ChestPreviewDelay, [front = _spawned.front()] {
            if (front) front->AutoPreviewChestPanel();
        });
    }
}

void EndlessStitchPopup::WireActiveOnlyFirstCard() {
    for (size_t index = 0; index < _spawned.size(); ++index) {
        ui::Button& button = *_spawned[index]->ActionButton();
        // This runs again after each claim on views that keep their buttons. Without the clearing,
        // a card that moves up to the front would still carry the locked toast beside its new
        // handler.
        button.onClick.Clear();
        // Locked cards stay interactable as well, since their click is what shows the toast.
        button.interactable = true;
        if (index == 0) {
            button.onClick.Subscribe(this, &EndlessStitchPopup::OnActiveCardClicked);
        } else {
            button.onClick.Subscribe(this, &EndlessStitchPopup::ShowLockedToast);
        }
    }
}

void EndlessStitchPopup::UpdateLocks() {
    for (size_t index = 0; index < _spawned.size(); ++index) {
        if (index == 0) {
            _spawned[index]->InitLockForFrontHidden();
        } else {
            _spawned[index]->InitLockForNonFront();
        }
    }
}

void EndlessStitchPopup::ShowLockedToast() {
    UIToast::ShowIfIdle(node, "Accept previous offer to unlock this card",
                        {.StartOffset = {0, 0}, .TextColor = colors::White});
}

// Taking the front card.

void EndlessStitchPopup::OnActiveCardClicked() {
    // The flag keeps one card from being granted twice: the front view stays in _spawned until its
    // removal animation has ended, so a second click would find it there again.
    if (_claimInProgress || _spawned.empty()) return;
    const Ref<EndlessStitchCardView> front = _spawned.front();
    const EndlessStitchManager::Card& card = front->GetData();
    if (card.buttonAction != EndlessStitchRemoteConfig::Paid) {
        // Granted and moved on before any animation, so that closing the popup meanwhile loses nothing.
        _claim = StartRoutine(ClaimVisualSequence(front, true, true));
        return;
    }
    if (card.productId.empty()) {
        Log::Warning("[EndlessStitch] IAP card clicked but productId is empty.");
        return;
    }
    // Raised here because the purchase answers later through a callback, and the claim routine,
    // which raises the flag for the other cards, doesn't start until after that answer.
    _claimInProgress = true;
    PopUpManager::Instance()->OpeOrCloseWaitingCircle(true);
    // The card is held by value: the popup and its views can close with the window while the sheet is open.
    PurchasingManager::Instance()->BuyProduct(
        card.productId, std::string(EndlessStitchManager::Source), *this,
        [this, front, bought = card](bool isSuccess) { OnPurchased(isSuccess, bought, front); });
}

// Goods and progress are settled here at once, while the animation may wait for the purchase panel
// to close. On failure the chain hasn't moved, so the same front card is wired again for another
// try.
void EndlessStitchPopup::OnPurchased(bool isSuccess, const EndlessStitchManager::Card& bought,
                                     Ref<EndlessStitchCardView> view) {
    PopUpManager::Instance()->OpeOrCloseWaitingCircle(false);
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (!isSuccess) {
        PopUpManager::Instance()->OpenPurchaseStatePopUp(false);
        AnalyticsManager::Event("iap_item_failed", PlayerData::LevelNumber(),
                                OlvendSDK::Params::New().Set("product_id", bought.productId).Set("reason", "Unknown"));
        _claimInProgress = false;
        WireActiveOnlyFirstCard();
        return;
    }
    if (manager) {
        manager->ApplyGoods(bought);
        manager->TryAdvanceProgress();
    }
    // The conditions are checked when this runs, not when it is made, as the popup may have closed
    // while the panel was open. Skipping then costs only the visuals: the next Open builds the row
    // from the progress already made.
    const auto animate = [this, view] {
        if (view && node.IsActive()) _claim = StartRoutine(ClaimVisualSequence(view, false, false));
    };
    const Ref<PurchaseStatePanel> panel = PopUpManager::Instance()->purchaseStatePanel;
    if (panel && panel->IsOpen()) {
        panel->OnClosed.Subscribe(this, [this, panel, animate] {
            // The handler takes itself off, or each later closing of this panel would play the
            // claim of the same card again.
            if (panel) panel->OnClosed.Unsubscribe(this);
            tween::DelayedCall(this, 0.25f, animate);
        });
    } else {
        animate();
    }
}

// The two flags let both paths share the routine: OnActiveCardClicked passes true for both, and
// OnPurchased false for both, having done that work itself.
Routine EndlessStitchPopup::ClaimVisualSequence(Ref<EndlessStitchCardView> view, bool grantGoods,
                                                bool advanceProgress) {
    _claimInProgress = true;
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (manager && grantGoods) manager->ApplyGoods(view->GetData());
    if (manager && advanceProgress) manager->TryAdvanceProgress();
    // All buttons are off during the animation. WireActiveOnlyFirstCard turns them on again at the
    // end, with the handlers of their new places.
    for (const Ref<EndlessStitchCardView>& shown : _spawned) {
        shown->ClosePanelAnimated(0.1f);
        shown->SetInteractable(false);
    }
    co_await view->PlayButtonShrink(0.12f);
    co_await Seconds(0.05f);
    view->ShowTick(0.18f);
    co_await view->PlayRewardFeedback(0.15f, 0.22f);
    co_await view->PlayRewardIconsBurst();
    co_await view->PlayRemove(0.2f);
    // Has to come before the shift, which takes each view's index as its new slot: the view from
    // slot 1 is now at index 0 and slides to the first slot.
    std::erase(_spawned, view);
    view->node.Destroy();
    co_await ShiftLeftAndAppendNewCard();
    WireActiveOnlyFirstCard();
    _claimInProgress = false;
}

Routine EndlessStitchPopup::ShiftLeftAndAppendNewCard() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (!manager) co_return;
    for (const Ref<EndlessStitchCardView>& shown : _spawned) shown->ClosePanelAnimated(0.1f);
    // In a row of one card nothing is left to shift, and the new card simply takes the first slot.
    if (!_spawned.empty()) {
        Sequence shift = tween::Sequence(this);
        for (size_t index = 0; index < _spawned.size(); ++index) {
            // Each card starts a little after the one before it. With the default timings the
            // fifth starts after 0.16 s and ends the shift at 0.44 s.
            shift.Join(tween::LocalMove(_spawned[index]->node, cardSlots[index]->LocalPosition(), shiftDuration)
                           .Eased(Ease::InOutQuad)
                           .Delayed(shiftStagger * static_cast<float>(index)));
        }
        co_await shift;
    }
    for (size_t index = 0; index < _spawned.size(); ++index) _spawned[index]->SetSlotIndex(static_cast<int>(index));

    // The index runs on into the loop without end, and the saturating step keeps it from
    // overflowing.
    _tailGlobalIndex = SaturatingAdd(_tailGlobalIndex, 1);
    // Five views left of six put the new card on slot 5. The minimum keeps it on the last slot if
    // the row is already full.
    const int slot = std::min(static_cast<int>(_spawned.size()), static_cast<int>(cardSlots.size()) - 1);
    const Ref<EndlessStitchCardView> appended = MakeView(_tailGlobalIndex, slot);
    appended->node.SetLocalScale(0);
    co_await tween::Scale(appended->node, 1, newCardPopDuration).Eased(Ease::OutBack);
    _spawned.push_back(appended);

    // The row has a front here even if nothing was left to shift, because the new card has just
    // joined it.
    if (_spawned.front()->GetData().type == EndlessStitchRemoteConfig::ChestCard) {
        _spawned.front()->AutoPreviewChestPanel();
    }
    UpdateLocks();
    _spawned.front()->PlayFrontUnlockSequence(overlayRoot);
}

}  // namespace vintral

/*
 * Shows the coin rush to the player: its tiers as a scrolling list, the purchase and the claims.
 * The manager holds the progress. Open takes two win counts from it, the last seen one and the
 * present one, and BuildTierList lays out the cards at the first and animates them to the second;
 * Close then records the present count as seen. A purchase runs from Buy through OnPurchased to
 * PlayUnlockWave. The opening scroll and the unlock wave share one tween, so each kills the
 * running one before it starts its own.
 */
#include "game/offers/coinrush/ProgressOfferPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"
#include "game/offers/coinrush/ProgressOfferMainButtonController.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferTierView.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

using Tier = ProgressOfferManager::Tier;

/// The first index whose target lies beyond `wins`, else the last.
int FirstBeyond(const std::vector<Tier>& tiers, int wins) {
    // With targets 3, 6 and 10, 6 wins give index 2, as a target just met is no longer beyond; 12
    // wins also give 2, the last.
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (tiers[index].targetWinCount > wins) return static_cast<int>(index);
    }
    // An empty list gives 0 rather than -1, and CenteredPosition checks the index against the
    // cards.
    return tiers.empty() ? 0 : static_cast<int>(tiers.size()) - 1;
}

}  // namespace

void ProgressOfferPopup::OnCreate() {
    // The store can become ready after the popup has opened, and the price shown then has to be
    // read again. A hidden popup needs nothing, since Open reads the price itself.
    PurchasingManager::OnManagerInitialized.Subscribe(this, [this] {
        if (node.IsActive()) RefreshPrice();
    });
}

void ProgressOfferPopup::Open() {
    PopUpBase::Open();
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (!manager) return;
    manager->RecordPopUpSeen();
    TimeSpan remaining;
    if (manager->TryGetActiveRemaining(remaining)) UpdateTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
    if (manager->IsPurchased()) {
        ShowBought();
    } else {
        // The same popup can open again in a later cycle, so what ShowBought switched off is
        // switched on again here.
        buyButton->interactable = true;
        buyButton->node.SetActive(true);
    }
    // Both counts stay fixed while the popup is open, so the cards' starting state and their
    // animations agree even if the manager's count moves on.
    _openPrevSeen = manager->GetLastSeenTotalWinCount();
    _openCurrTotal = manager->GetTotalWinCount();
    earnUpToText->SetText(manager->GetEarnUpToText());
    descriptionText->SetText(manager->GetDescriptionText());
    badgeText->SetText(manager->GetBadgeText());
    // The text's parent is switched off with it, so that no empty badge is left standing.
    badgeText->node.Parent()->SetActive(!manager->GetBadgeText().empty());
    RefreshPrice();
    BuildTierList();
}

void ProgressOfferPopup::Close() {
    if (const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance()) {
        // From here on these wins count as seen: the next opening starts its bars at this total
        // and animates only what was won since.
        manager->SetLastSeenTotalWinCount(manager->GetTotalWinCount());
    }
    PopUpBase::Close();
}

void ProgressOfferPopup::UpdateTimerText(const std::string& text) {
    timerText->SetText(text);
}

void ProgressOfferPopup::ExitBtnPressed() {
    Close();
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    // The first exit leads on to the info panel. The flag is then saved through the manager, so
    // later exits just close.
    if (manager && !manager->HasSeenPopup()) {
        progressOfferInfoPanel->Open();
        manager->SetHasSeenPopup(true);
    }
}

void ProgressOfferPopup::InfoBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    progressOfferInfoPanel->Open();
}

void ProgressOfferPopup::ShowBought() {
    buyButton->interactable = false;
    buyButton->node.SetActive(false);
}

void ProgressOfferPopup::RefreshPrice() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    // The two branches yield a temporary string, whose life the const reference extends to the end
    // of the function.
    const std::string& productId = manager ? manager->GetProductId() : std::string();
    priceText->SetText(productId.empty() ? std::string()
                                         : PurchasingManager::Instance()->GetProductPriceString(productId));
}

// The list.

void ProgressOfferPopup::BuildTierList() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    const std::vector<Tier> tiers = manager->GetTiersOrdered();
    // Cards are only ever added and are used again at the next opening. When there are fewer tiers
    // than before, the surplus ones are hidden below, so _spawned can be longer than the tiers.
    while (_spawned.size() < tiers.size()) {
        _spawned.push_back(ProgressOfferTierView::Build(*tiersContent));
        _spawned.back()->SetRewardOverlayRoot(overlayRoot);
        _spawned.back()->node.name = fmt::format("tier{}", _spawned.size() - 1);
    }
    for (size_t index = 0; index < _spawned.size(); ++index) _spawned[index]->node.SetActive(index < tiers.size());

    // The list opens at the tier that was next at the last seen count and scrolls to the one that
    // is next now. With targets 3, 6 and 10, 2 wins seen and 7 in total, it goes from index 0 to
    // index 2.
    int start = FirstBeyond(tiers, _openPrevSeen);
    int final = FirstBeyond(tiers, _openCurrTotal);
    const bool allReached = std::ranges::all_of(tiers, [&](const Tier& tier) { return manager->IsTierReached(tier); });
    // Once all is bought and reached and there is no new win to show, the list rests on the first
    // tier still to be claimed instead of the last one.
    if (allReached && manager->IsPurchased() && _openCurrTotal == _openPrevSeen) {
        for (size_t index = 0; index < tiers.size(); ++index) {
            if (!manager->IsTierClaimed(tiers[index].id)) {
                start = final = static_cast<int>(index);
                break;
            }
        }
    }
    // CenteredPosition measures the cards, so the layout has to be up to date before it is asked.
    ui::RebuildLayout(*tiersContent);
    scrollRect->SetPosition(CenteredPosition(start));

    // The first tier crossed since the last view. Its card alone starts the scroll, which would
    // otherwise restart with each crossed card; with 2 seen and 7 in total, that is the tier with
    // target 3 and not the one with 6.
    std::optional<size_t> wave;
    for (size_t index = 0; index < tiers.size() && !wave; ++index) {
        if (_openPrevSeen < tiers[index].targetWinCount && tiers[index].targetWinCount <= _openCurrTotal) wave = index;
    }
    const bool isBought = manager->IsPurchased();
    for (size_t index = 0; index < tiers.size(); ++index) {
        const Tier& tier = tiers[index];
        const Ref<ProgressOfferTierView> card = _spawned[index];
        const bool isClaimed = manager->IsTierClaimed(tier.id);
        card->SetCoinAmount(tier.rewardCoinCount);
        card->BindProgressText(tier.targetWinCount);
        card->SetLockVisible(!isBought);
        // The card starts as it was last seen, even if the tier has been reached since; the
        // animation's end below switches it to reached.
        card->SetState(_openPrevSeen >= tier.targetWinCount, isClaimed, true);
        card->SetInstantProgress(std::min(_openPrevSeen, tier.targetWinCount), tier.targetWinCount);
        card->SetOnClick([this, index] { OnTierClicked(static_cast<int>(index)); });
        if (_openPrevSeen >= tier.targetWinCount || isClaimed) continue;
        // An empty optional equals no index, so without a crossed tier no card scrolls the list.
        const bool isWave = wave == index;
        const float scrollSeconds = scrollDurationPerCard * static_cast<float>(std::abs(final - start));
        card->AnimateProgress(
            _openPrevSeen, _openCurrTotal, tier.targetWinCount,
            [this, card, isWave, final, scrollSeconds, id = tier.id](bool reached) {
                const Ref<ProgressOfferManager> owner = ProgressOfferManager::Instance();
                // A click goes by the present win count, so a tier can be claimed while its bar is
                // still filling. Setting the state then would show the claimed card as unclaimed.
                if (!reached || !card || (owner && owner->IsTierClaimed(id))) return;
                card->SetState(true, false, true);
                if (isWave) ScrollToCard(final, scrollSeconds);
            },
            ProgressSecondsPerStep);
    }
}

// A scroll position of 1 is the top and 0 the bottom. With content 1000 high, a viewport of 400
// and a card centred 500 from the top, the distance is 300 of 600 scrollable, which gives 0.5. A
// card near either end is clamped, so it sits off centre.
float ProgressOfferPopup::CenteredPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(_spawned.size())) return 1;
    const ui::RectTransform& content = ui::RectOf(*tiersContent);
    const ui::RectTransform& viewport = ui::RectOf(scrollRect->node);
    const float contentHeight = content.Size().y;
    const float viewportHeight = viewport.Size().y;
    const float scrollable = std::max(0.0f, contentHeight - viewportHeight);
    // Content that fits the viewport has nothing to scroll, and the division below would be by
    // zero.
    if (scrollable <= 0.0001f) return 1;
    // The card's centre, as a distance from the content's top.
    const float cardY = ui::RectOf(_spawned[index]->node).BoundsIn(*tiersContent).Center().y;
    // The card's y is relative to the content's pivot. With a pivot y of 1, a 1000 high content
    // and a card at -500, the result is 500.
    const float fromTop = contentHeight * (1 - content.Pivot().y) - cardY;
    const float distance = fromTop - viewportHeight / 2;
    return 1 - std::clamp(distance, 0.0f, scrollable) / scrollable;
}

void ProgressOfferPopup::ScrollToCard(int index, float seconds, Ease ease) {
    if (index < 0 || index >= static_cast<int>(_spawned.size())) return;
    _scroll.Kill();
    // The time is zero when start and final are the same card, as when only the last tier was
    // newly reached, hence the lower limit.
    _scroll = tween::Scroll(scrollRect, CenteredPosition(index), std::max(0.01f, seconds)).Eased(ease);
}

// Buying and claiming.

void ProgressOfferPopup::Buy() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    const std::string productId = manager ? manager->GetProductId() : std::string();
    if (productId.empty()) {
        Log::Warning("[ProgressOffer] Buy clicked but productId is empty.");
        return;
    }
    PopUpManager::Instance()->OpeOrCloseWaitingCircle(true);
    PurchasingManager::Instance()->BuyProduct(
        productId, std::string(ProgressOfferManager::Source), *this, [this, productId](bool isSuccess) {
            // The circle opened before the purchase is closed first, for success and failure
            // alike.
            PopUpManager::Instance()->OpeOrCloseWaitingCircle(false);
            if (!isSuccess) {
                PopUpManager::Instance()->OpenPurchaseStatePopUp(false);
                AnalyticsManager::Event("progress_offer_purchase_failed", PlayerData::LevelNumber(),
                                        OlvendSDK::Params::New().Set("product_id", productId).Set("reason", "Unknown"));
                return;
            }
            OnPurchased(true);
        });
}

// Records the purchase before anything is shown, so that clicks during the wave already find it
// bought. The wave waits for an open purchase panel to close, and the subscription is dropped at
// that first closing so that a later one does not replay it.
void ProgressOfferPopup::OnPurchased(bool /*isSuccess*/) {
    if (const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance()) manager->SetPurchased(true);
    ShowBought();
    const Ref<PurchaseStatePanel> panel = PopUpManager::Instance()->purchaseStatePanel;
    if (panel && panel->IsOpen()) {
        panel->OnClosed.Subscribe(this, [this, panel] {
            if (panel) panel->OnClosed.Unsubscribe(this);
            tween::DelayedCall(this, 0.25f, [this] { PlayUnlockWave(); });
        });
    } else {
        PlayUnlockWave();
    }
}

void ProgressOfferPopup::PlayUnlockWave() {
    if (_spawned.empty()) return;
    // Hidden surplus cards stand behind the shown ones, so the count of active cards is also the
    // range of indexes to unlock.
    const int cards =
        static_cast<int>(std::ranges::count_if(_spawned, [](const auto& card) { return card->node.ActiveSelf(); }));
    _scroll.Kill();
    // The list runs to the top and then down to the bottom while the cards unlock in turn. By the
    // default timings 5 cards would need 1 second, so the minimum of 1.2 holds, while 9 cards take
    // 2 seconds.
    _scroll = tween::Sequence(this)
                  .Append(tween::Scroll(scrollRect, 1, std::max(0.01f, scrollToTopDuration)).Eased(Ease::OutQuad))
                  .Append(tween::Scroll(
                              scrollRect, 0,
                              std::max(minWaveScrollDuration, unlockWaveDelayBetween * static_cast<float>(cards - 1)))
                              .Eased(Ease::InOutSine));
    for (int index = 0; index < cards; ++index) {
        tween::DelayedCall(this, static_cast<float>(index) * unlockWaveDelayBetween, [this, card = _spawned[index]] {
            if (card) card->PlayFrontUnlockSequence(overlayRoot);
        });
    }
}

void ProgressOfferPopup::OnTierClicked(int index) {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (!manager) return;
    const std::vector<Tier> tiers = manager->GetTiersOrdered();
    // The tiers are read anew at each click, so an index from the time the list was built may lie
    // beyond them.
    if (index >= static_cast<int>(tiers.size())) return;
    const Tier tier = tiers[index];
    if (manager->GetTotalWinCount() < tier.targetWinCount) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
    if (!manager->IsPurchased()) {
        UIToast::ShowIfIdle(node, "Accept the offer to unlock this card!",
                            {.StartOffset = {0, 0}, .TextColor = colors::White});
        return;
    }
    if (manager->IsTierClaimed(tier.id)) return;
    // A negative reward pays nothing, yet the tier is still marked as claimed.
    const int coins = std::max(tier.rewardCoinCount, 0);
    if (coins > 0) Inventory::Coin.Add(coins, std::string(ProgressOfferManager::Source), true);
    AnalyticsManager::Event("coin_rush_claimed", PlayerData::LevelNumber(),
                            OlvendSDK::Params::New().Set("step", SaturatingAdd(tier.id, 1)).Set("coin", coins));
    manager->MarkTierClaimed(tier.id);
    const Ref<ProgressOfferTierView> card = _spawned[index];
    card->MarkClaimedVisual();
    // The home's badge counts the tier no more once its coins have flown.
    card->PlayCoinRewardBurst(coins).OnComplete([button = progressOfferMainButtonController] {
        if (button) button->RefreshBadgeExternal();
    });
}

}  // namespace vintral

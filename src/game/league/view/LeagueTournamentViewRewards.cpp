/*
 * Pays out a claimed league result and leads the player through the screens that follow. The
 * continue button starts a claim on the manager; its answer applies the goods, closes the view and
 * opens the reward screen. Then come the league points animation, the league change popup and the
 * season reset popup, each step passing on to the next when it ends or has nothing to show.
 * Payment and display are worked out separately from the same cards and ranking entry, so their
 * filters have to agree.
 */
#include "engine/core/Saturating.h"
#include "game/economy/goods/ShopGood.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/league/LeagueSystemUtilities.h"
#include "game/league/popups/LeagueDowngradePopup.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/view/LPCollectionAnimation.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/league/view/TournamentProgressBar.h"

namespace vintral {
namespace {

// Good types arrive as plain integers, so the value is checked before the cast. An undefined type
// is never a coin here, even when it carries a coin equivalent.
bool IsCoinGood(int goodType) {
    return IsDefinedGoodType(goodType) && IsCoin(static_cast<GoodType>(goodType));
}

/// Good types in the order of their first line, with their sums.
struct GoodSums {
    struct Line {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
    };
    std::vector<Line> lines;

    // A good met again adds to its first line: 5 of one good, 2 of another and 3 of the first give
    // two lines, the first with 8. Sums stop at the integer limit instead of wrapping round.
    void Add(int goodType, int amount, int coinEquivalent) {
        const auto line = std::ranges::find(lines, goodType, &Line::goodType);
        if (line == lines.end()) return lines.push_back({goodType, amount, coinEquivalent});
        line->amount = engine::SaturatingAdd(line->amount, amount);
        line->coinEquivalent = engine::SaturatingAdd(line->coinEquivalent, coinEquivalent);
    }
};

}  // namespace

// Sums the goods by type, folds the coin-like lines into one Coin1 line and puts the league points
// last. Cards are added before the ranking goods, which settles the order of the lines. Either
// argument may be null, and entries without a positive amount are skipped, so the result can be
// empty; callers take that as nothing to show.
std::vector<LeagueRewardDisplayItem> LeagueTournamentView::BuildCombinedDisplayItems(
    const std::vector<LeagueRemoteConfig::Card>* cards, const LeagueRewardEntry* rankingReward) {
    GoodSums sums;
    if (cards) {
        for (const LeagueRemoteConfig::Card& card : *cards) {
            if (card.rewardAmount > 0) sums.Add(card.rewardGoodType, card.rewardAmount, card.coinEquivalent);
        }
    }
    int points = 0;
    if (rankingReward) {
        for (const auto* goods : {&rankingReward->otherRewards, &rankingReward->chestRewards}) {
            if (!*goods) continue;
            for (const LeagueRewardEntry::RewardEntry& line : **goods) {
                if (line.amount > 0) sums.Add(line.goodType, line.amount, line.coinEquivalent);
            }
        }
        points = rankingReward->lpReward;
    }

    // With the fallback on, an undefined good is shown as its worth in coins. With it off, or with
    // no worth given, the good stays a line of its own.
    const bool fallback = IsCoinFallbackEnabled();
    std::vector<LeagueRewardDisplayItem> items;
    int coins = 0;
    int coinEquivalents = 0;
    // The merged coin line stands where the last folded good stood.
    size_t coinPlace = 0;
    for (const GoodSums::Line& line : sums.lines) {
        const bool isDefined = IsDefinedGoodType(line.goodType);
        if (IsCoinGood(line.goodType)) {
            coins = engine::SaturatingAdd(coins, line.amount);
            coinEquivalents = engine::SaturatingAdd(coinEquivalents, line.coinEquivalent);
        } else if (fallback && !isDefined && line.coinEquivalent > 0) {
            coins = engine::SaturatingAdd(coins, line.coinEquivalent);
            coinEquivalents = engine::SaturatingAdd(coinEquivalents, line.coinEquivalent);
        } else {
            items.push_back({.goodType = line.goodType, .amount = line.amount, .coinEquivalent = line.coinEquivalent});
            continue;
        }
        // Counts the unfolded lines that precede the latest coin-like one. For good A, 100 coins,
        // good B and an undefined good worth 50, it ends at 2, and the list reads A, B, 150 coins.
        coinPlace = items.size();
    }
    if (coins > 0) {
        const LeagueRewardDisplayItem coinLine{
            .goodType = static_cast<int>(GoodType::Coin1), .amount = coins, .coinEquivalent = coinEquivalents};
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(coinPlace), coinLine);
    }
    if (points > 0) items.push_back({.isLp = true, .lpAmount = points});
    return items;
}

// Pays each card by itself; the merging in BuildCombinedDisplayItems is for display alone.
void LeagueTournamentView::ApplyProgressCardGoods(const std::vector<LeagueRemoteConfig::Card>& cards) {
    for (const LeagueRemoteConfig::Card& card : cards) {
        if (card.rewardAmount <= 0) continue;
        LeagueSystemUtilities::ApplyGoods(card.rewardGoodType, card.rewardAmount, card.coinEquivalent,
                                          "league_progress");
    }
}

// Walks the same two lists, with the same test on the amount, as BuildCombinedDisplayItems. The
// entry's `lpReward` is not applied here.
void LeagueTournamentView::ApplyRankingGoods(const LeagueRewardEntry* rankingReward) {
    if (!rankingReward) return;
    for (const auto* goods : {&rankingReward->otherRewards, &rankingReward->chestRewards}) {
        if (!*goods) continue;
        for (const LeagueRewardEntry::RewardEntry& line : **goods) {
            if (line.amount > 0) {
                LeagueSystemUtilities::ApplyGoods(line.goodType, line.amount, line.coinEquivalent, "league_ranking");
            }
        }
    }
}

void LeagueTournamentView::OnContinueBtnPressed() {
    LeagueManager* manager = Manager();
    if (!manager) return;
    if (progressBarController) progressBarController->StopCatchUp();
    const LeagueDefinition* league = manager->CurrentLeague();
    // Taken before the claim, because the animation has to start from the points the player had
    // until then. In promotion and demotion mode `maxLP` is -1 and no next threshold is asked for.
    const vintral::PendingLPAnimation snapshot{
        .startLP = manager->LeaguePoints(),
        .maxLP = league && league->isPromotionDemotionMode ? -1 : manager->GetNextLeagueMinLp()};
    // The cards stay unseen until the claim has paid them, so that a failed or cut-short claim loses none.
    std::vector<LeagueRemoteConfig::Card> cards = manager->GetEarnedCardsSinceLastSeen();
    ShowLoadingCircle();
    // The manager outlives the view: its answers find the view gone, and still pay.
    const Ref<LeagueTournamentView> self = this;
    // Cards and snapshot are captured by value, since the answer may come after this method has
    // returned. Without the view the order of payment is the same as in OnClaimed; only the
    // screens and the last seen rank are left out.
    manager->ClaimPendingResult(
        [self, cards, snapshot](const LeagueRewardEntry* reward) {
            if (self) return self->OnClaimed(reward, cards, snapshot);
            ApplyProgressCardGoods(cards);
            if (const Ref<LeagueManager> league = LeagueManager::Instance()) league->UpdateLastSeenState();
            ApplyRankingGoods(reward);
        },
        [self] {
            if (self) self->OnClaimFailed();
        });
}

void LeagueTournamentView::OnClaimFailed() {
    HideLoadingCircle();
    ApplyResultModeButtons();
    // The player can always leave after a failed claim, and claim again from the button.
    if (exitButton) exitButton->SetActive(true);
}

// Pays first and shows afterwards, so the goods do not depend on the player sitting through the
// screens. The cards are marked as seen right after their payment, or a later claim would collect
// them again.
void LeagueTournamentView::OnClaimed(const LeagueRewardEntry* rankingReward,
                                     const std::vector<LeagueRemoteConfig::Card>& cards,
                                     const vintral::PendingLPAnimation& snapshot) {
    HideLoadingCircle();
    ApplyProgressCardGoods(cards);
    LeagueManager* manager = Manager();
    if (manager) manager->UpdateLastSeenState();
    ApplyRankingGoods(rankingReward);
    // Only a positive rank is stored; the board's Open likewise needs a positive last seen rank to
    // show a climb.
    if (manager && _currentBoardRank > 0) manager->UpdateLastSeenRank(_currentBoardRank);
    Close();
    const std::vector<LeagueRewardDisplayItem> items = BuildCombinedDisplayItems(&cards, rankingReward);
    if (items.empty()) return TryShowLeagueChangePopup();
    ShowRewardScreen(items, snapshot);
}

void LeagueTournamentView::TryShowPendingRewards() {
    // The exchange empties the slot while reading it, so a second call cannot pay or show the same
    // rewards again.
    std::optional<LeagueManager::PendingProgressRewards> pending =
        std::exchange(*LeagueManager::PendingProgressRewardsForUI, {});
    if (!pending || pending->earnedCards.empty()) return;
    const std::vector<LeagueRewardDisplayItem> items = BuildCombinedDisplayItems(&pending->earnedCards, nullptr);
    // An empty list means that no card had a positive amount, so nothing is left unpaid by
    // returning here.
    if (items.empty()) return;
    ApplyProgressCardGoods(pending->earnedCards);
    ShowRewardScreen(items, std::nullopt);
}

// Splits the items: goods go to the reward screen, while the points wait in PendingLPAnimation for
// OnRewardUIClosed. `earnedLP` is filled in only here, as the snapshot was taken before the reward
// was known. Without a reward manager the flow goes on as if the screen had been closed.
void LeagueTournamentView::ShowRewardScreen(const std::vector<LeagueRewardDisplayItem>& items,
                                            const std::optional<vintral::PendingLPAnimation>& snapshot) {
    std::vector<RewardModel> goods;
    for (const LeagueRewardDisplayItem& item : items) {
        if (item.isLp) {
            if (snapshot) {
                PendingLPAnimation = *snapshot;
                PendingLPAnimation->earnedLP = item.lpAmount;
            }
            continue;
        }
        goods.push_back({static_cast<GoodType>(item.goodType), item.amount, item.coinEquivalent});
    }
    const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
    if (!rewards) return OnRewardUIClosed();
    rewards->Show(GridRewardRequest("League Rewards", "Tap to Claim", std::move(goods)),
                  [self = Ref<LeagueTournamentView>(this)] {
                      if (self) self->OnRewardUIClosed();
                  });
}

void LeagueTournamentView::OnRewardUIClosed() {
    if (!PendingLPAnimation || !lpCollectionAnimationComponent) {
        // Nothing will play it: the landing must not wait for it.
        PendingLPAnimation.reset();
        return TryShowLeagueChangePopup();
    }
    // The claim closed the view before the reward screen. The sequence plays on its node, which is
    // therefore switched on again, with the buttons hidden for the time being.
    node.SetActive(true);
    if (continueCTARoot) continueCTARoot->SetActive(false);
    if (exitButton) exitButton->SetActive(false);
    const vintral::PendingLPAnimation points = *PendingLPAnimation;
    lpCollectionAnimationComponent->PlaySequence(points.startLP, points.earnedLP, points.maxLP, node,
                                                 [self = Ref<LeagueTournamentView>(this)] {
                                                     if (!self) return;
                                                     self->node.SetActive(false);
                                                     self->PendingLPAnimation.reset();
                                                     self->TryShowLeagueChangePopup();
                                                 });
}

// Takes the change out of its slot, so it is announced at most once. Going from index 3 to 2 is a
// downgrade; from 3 to 3 or 4 goes to the upgrade popup. With no change, or no popup to show it,
// the flow moves on to the season reset.
void LeagueTournamentView::TryShowLeagueChangePopup() {
    const std::optional<LeagueManager::PendingLeagueUpgrade> change =
        std::exchange(*LeagueManager::PendingLeagueUpgradeForUI, {});
    if (change && change->newLeagueIndex < change->previousLeagueIndex && leagueDowngradePopup) {
        leagueDowngradePopup->OnClosed.Subscribe(this, &LeagueTournamentView::OnLeagueChangePopupClosed);
        leagueDowngradePopup->Open(change->previousLeagueIndex, change->newLeagueIndex);
        return;
    }
    if (change && change->newLeagueIndex >= change->previousLeagueIndex && leagueUpgradePopup) {
        leagueUpgradePopup->OnClosed.Subscribe(this, &LeagueTournamentView::OnLeagueChangePopupClosed);
        leagueUpgradePopup->Open(change->previousLeagueIndex, change->newLeagueIndex, change->frameRewardId);
        // A popup that had nothing to show leaves nothing to wait for.
        if (leagueUpgradePopup->IsOpen()) return;
        leagueUpgradePopup->OnClosed.Unsubscribe(this);
    }
    TryShowPendingSeasonResetPopup();
}

// Serves both popups and drops both subscriptions, so that a later opening does not find an old
// one still in place.
void LeagueTournamentView::OnLeagueChangePopupClosed() {
    if (leagueDowngradePopup) leagueDowngradePopup->OnClosed.Unsubscribe(this);
    if (leagueUpgradePopup) leagueUpgradePopup->OnClosed.Unsubscribe(this);
    TryShowPendingSeasonResetPopup();
}

// The reset waits until the last joined tournament id is -1; until then the flag stays set for a
// later call. The reset is applied before its popup opens, and also when the view has no such
// popup.
void LeagueTournamentView::TryShowPendingSeasonResetPopup() {
    if (!*LeagueManager::PendingSeasonReset) return;
    LeagueManager* manager = Manager();
    if (manager && manager->LastJoinedTournamentId() != -1) return;
    if (const Ref<LeagueManager> league = LeagueManager::Instance()) league->ApplyPendingSeasonReset();
    if (leagueSeasonResetPopup) leagueSeasonResetPopup->Open();
}

}  // namespace vintral

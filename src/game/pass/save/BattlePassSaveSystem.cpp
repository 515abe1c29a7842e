/*
 * Holds the saved progress of the passes in one container, read on first use and written back
 * whole. `Save` and `Load` copy a pass's fields to and from the entry of its save key; cycles of a
 * renewing pass have keys that carry the cycle number, and the queries about past cycles build or
 * parse such keys. `MoveToSeason` keeps a book of seasons beside the entries and removes those
 * that `WindowKeeper::Book` lets go. `EnsureLoaded` has to come before any use of the container,
 * as `Write` dereferences it without a check.
 */
#include "game/pass/save/BattlePassSaveSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Parse.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

// `CycleOf` takes this form apart again, so the two must change together, and a change would leave
// entries already saved under the old form unfound.
std::string CycleKey(const std::string& passId, int cycle) {
    return passId + std::string(BattlePass::CycleKeySeparator) + std::to_string(cycle);
}

/// The cycle of a key of that pass's cycles; nothing for any other key.
std::optional<int> CycleOf(const std::string& key, const std::string& passId) {
    // The separator belongs to the prefix, so that a pass `s1` does not take a key of a pass `s10`
    // for its own.
    const std::string prefix = passId + std::string(BattlePass::CycleKeySeparator);
    if (!key.starts_with(prefix)) return std::nullopt;
    return engine::ParseInt(std::string_view(key).substr(prefix.size()));
}

}  // namespace

void BattlePassSaveSystem::EnsureLoaded() {
    if (_container) return;
    // No key reads as no saves.
    _container = PlayerData::BattlePassSaves.Load<SaveContainer>("[BattlePassSaveSystem] The saves could not be read: ",
                                                                 SaveContainer{});
}

const SaveContainer& BattlePassSaveSystem::Container() {
    EnsureLoaded();
    return *_container;
}

// The pointer leads into the entries themselves: it is good only until an entry is next added or
// erased.
const SaveEntry* BattlePassSaveSystem::Find(const std::string& saveKey) {
    EnsureLoaded();
    const auto found = std::ranges::find(_container->entries, saveKey, &SaveEntry::passId);
    return found == _container->entries.end() ? nullptr : &*found;
}

void BattlePassSaveSystem::Write() {
    PlayerData::BattlePassSaves.Set(engine::ToJson(*_container));
}

void BattlePassSaveSystem::Save(const IBattlePass& saved) {
    const auto* pass = dynamic_cast<const BattlePass*>(&saved);
    // Another kind of pass is passed over without a word, and nothing is written.
    if (!pass) return;
    EnsureLoaded();
    const BattlePassSaveData data{.XP = pass->XP,
                                  .IsPremium = pass->IsPremium,
                                  .ClaimedRewardIds = {pass->ClaimedRewardIds.begin(), pass->ClaimedRewardIds.end()},
                                  .HasShownExpiryPopup = pass->ExpiryPopupShown,
                                  .BonusKeyProgress = pass->KeyProgress,
                                  .BonusBankCoins = pass->BankCoins,
                                  .LastSeenUnlockedTier = pass->LastSeenUnlockedTier,
                                  .LastDisplayedXpOnButton = pass->LastDisplayedXpOnButton,
                                  .LastDisplayedUnclaimedRewardCount = pass->LastDisplayedUnclaimedRewardCount,
                                  .IsInitializedOnce = pass->InitializedOnce};
    const std::string key = pass->SaveKey();
    std::vector<SaveEntry>& entries = _container->entries;
    const auto found = std::ranges::find(entries, key, &SaveEntry::passId);
    // An entry already there is changed in place and not moved to the end:
    // `WasPremiumPurchasedOnPrevious` reads the order of the entries as the order of the passes.
    if (found != entries.end()) {
        found->data = data;
    } else {
        entries.push_back({key, data});
    }
    Write();
}

void BattlePassSaveSystem::Load(IBattlePass& loaded) {
    auto* pass = dynamic_cast<BattlePass*>(&loaded);
    if (!pass) return;
    const SaveEntry* entry = Find(pass->SaveKey());
    // With nothing saved the pass stays just as the caller built it, its tiers included.
    if (!entry) return;
    const BattlePassSaveData& data = entry->data;
    pass->XP = data.XP;
    pass->IsPremium = data.IsPremium;
    pass->ClaimedRewardIds = {data.ClaimedRewardIds.begin(), data.ClaimedRewardIds.end()};
    pass->ExpiryPopupShown = data.HasShownExpiryPopup;
    pass->KeyProgress = data.BonusKeyProgress;
    pass->BankCoins = data.BonusBankCoins;
    pass->LastSeenUnlockedTier = data.LastSeenUnlockedTier;
    pass->LastDisplayedXpOnButton = data.LastDisplayedXpOnButton;
    pass->LastDisplayedUnclaimedRewardCount = data.LastDisplayedUnclaimedRewardCount;
    pass->InitializedOnce = data.IsInitializedOnce;
    // Each tier by its own threshold: tiers listed out of order must not open one that the points have not reached.
    for (BattlePassTier& tier : pass->Tiers) {
        tier.IsUnlockedFree = pass->IsReached(tier);
        // The premium side needs both the points and the purchase, so it is worked out after `XP`
        // and `IsPremium` are restored.
        tier.IsUnlockedPremium = tier.IsUnlockedFree && pass->IsPremium;
    }
    // Adds no points. It comes last so that it works on the restored points, bank and tiers.
    pass->AddXP(0);
}

void BattlePassSaveSystem::DeleteProgress(const std::string& saveKey) {
    EnsureLoaded();
    std::erase_if(_container->entries, [&](const SaveEntry& entry) { return entry.passId == saveKey; });
    Write();
}

std::optional<int> BattlePassSaveSystem::TryGetPendingExpiryCycle(const std::string& passId, int currentCycle) {
    EnsureLoaded();
    // With the current cycle 5, and 2 and 3 both begun and not handled, 3 is picked. A begun entry
    // for 5, or one for 4 whose popup was shown, then turns the answer to none; an entry for 6
    // does not.
    std::optional<int> pending;
    for (const SaveEntry& entry : _container->entries) {
        const std::optional<int> cycle = CycleOf(entry.passId, passId);
        // Entries of other passes have no cycle here, and the current cycle is not over, so
        // neither can be pending.
        if (!cycle || *cycle < 0 || *cycle >= currentCycle) continue;
        if (!entry.data.IsInitializedOnce || entry.data.HasShownExpiryPopup) continue;
        if (!pending || *cycle > *pending) pending = cycle;
    }
    // A cycle with a later one begun, up to the current, is one that a clock turned back visited: the later one came
    // after its end, and is as it stood.
    const bool passed = pending && std::ranges::any_of(_container->entries, [&](const SaveEntry& entry) {
                            const std::optional<int> cycle = CycleOf(entry.passId, passId);
                            return cycle && *cycle > *pending && *cycle <= currentCycle && entry.data.IsInitializedOnce;
                        });
    if (passed) return std::nullopt;
    return pending;
}

bool BattlePassSaveSystem::HasInitializedCycle(const std::string& passId, int cycleNumber) {
    const SaveEntry* entry = Find(CycleKey(passId, cycleNumber));
    return entry && entry->data.IsInitializedOnce;
}

void BattlePassSaveSystem::SaveAll() {
    EnsureLoaded();
    Write();
}

bool BattlePassSaveSystem::WasPremiumPurchasedOnPrevious(const std::string& currentPassId) {
    EnsureLoaded();
    const std::vector<SaveEntry>& entries = _container->entries;
    // The previous pass is the entry that stands just before this one: with entries A, B and C,
    // asking for C reads B. A pass not saved yet, or the first one saved, has no previous and
    // gives false.
    const auto found = std::ranges::find(entries, currentPassId, &SaveEntry::passId);
    return found != entries.end() && found != entries.begin() && std::prev(found)->data.IsPremium;
}

bool BattlePassSaveSystem::WasPremiumPurchasedOnPrevious(const BattlePass& pass) {
    // A renewing pass goes by cycle number instead, as the entry beside it need not be the cycle
    // before: cycle 4 looks up the key of cycle 3, wherever it stands.
    if (!pass.IsAutoRenew) return WasPremiumPurchasedOnPrevious(pass.Id);
    const SaveEntry* previous = Find(CycleKey(pass.Id, pass.CycleNumber - 1));
    return previous && previous->data.IsPremium;
}

std::optional<int> BattlePassSaveSystem::SeasonInPlay(const std::string& passId) {
    EnsureLoaded();
    const std::optional<SeasonBook>& book = _container->seasons;
    // `inPlay` is the cycle plus one, so 4 means cycle 3 and 0 means none yet. The upper bound
    // keeps the cast below within an int, and a book of another pass gives no answer.
    if (!book || book->passId != passId || book->inPlay <= 0 || book->inPlay > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(book->inPlay - 1);
}

WindowKeeper::Arrival BattlePassSaveSystem::MoveToSeason(const std::string& passId, int cycle) {
    EnsureLoaded();
    std::vector<SaveEntry>& entries = _container->entries;
    // Seasons count from one so that zero can stand for none: cycle 3 is season 4, and a negative
    // cycle is taken as season 1. Widening before the addition keeps the largest int from
    // overflowing.
    const int64_t arrived = int64_t{std::max(cycle, 0)} + 1;
    // A key that is not of this pass has no cycle and so matches no season.
    const auto entryOf = [&](int64_t season) {
        return std::ranges::find_if(
            entries, [&](const SaveEntry& entry) { return CycleOf(entry.passId, passId) == season - 1; });
    };
    std::optional<SeasonBook>& kept = _container->seasons;
    if (!kept || kept->passId != passId) {
        // The first book of this pass: every season saved before it counts as seen and kept, the latest first.
        kept = SeasonBook{.passId = passId};
        for (const SaveEntry& entry : entries) {
            const std::optional<int> saved = CycleOf(entry.passId, passId);
            // The season arrived at is left out, as it is about to be in play and not aside; its
            // entry is still found below and makes the arrival `Back`.
            if (saved && *saved >= 0 && *saved + 1 != arrived) kept->aside.push_back(int64_t{*saved} + 1);
        }
        std::ranges::sort(kept->aside, std::greater());
    }
    // The work is done on copies, so `kept` can still be read as it was until the results are
    // moved in at the end.
    WindowKeeper::Book book{.aside = kept->aside, .seen = kept->seen};
    std::ranges::sort(book.seen.anchors);
    // Seasons aside are entered as seen, so that returning to one is not taken for `Fresh`.
    for (const int64_t season : kept->aside) book.See(season);
    // Zero when no season is left behind: from 3 to 4 it is 3, while a first arrival or staying in
    // 4 gives 0.
    const int64_t left = kept->inPlay > 0 && kept->inPlay != arrived ? kept->inPlay : 0;
    // Settled before `Leave` works on the book and before entries are erased, so that neither can
    // alter the answer for this arrival.
    WindowKeeper::Arrival arrival = kept->inPlay == arrived  ? WindowKeeper::Arrival::Same
                                    : book.seen.Has(arrived) ? WindowKeeper::Arrival::Spent
                                                             : WindowKeeper::Arrival::Fresh;
    // A season whose entry is here is the one it left, kept aside or bought premium.
    if (arrival != WindowKeeper::Arrival::Same && entryOf(arrived) != entries.end())
        arrival = WindowKeeper::Arrival::Back;
    for (const int64_t dropped : book.Leave(left, arrived)) {
        // Searched anew for each season, since an erase moves the entries after it. A premium
        // entry stays, and `WasPremiumPurchasedOnPrevious` can still find it.
        const auto found = entryOf(dropped);
        if (found != entries.end() && !found->data.IsPremium) entries.erase(found);
    }
    kept->inPlay = arrived;
    kept->aside = std::move(book.aside);
    kept->seen = std::move(book.seen);
    Write();
    return arrival;
}

Reading PlayerData::Reads::BattlePassSaves(std::string_view text, std::string* rewritten) {
    return ReadingOf<SaveContainer>(text, rewritten);
}

}  // namespace vintral

/*
 * Fills the promotion popup and drives its show. Opening looks up the reward lists of the old and
 * the new league, puts the old prizes in the rows, shows the node and starts the animations. The
 * intro plays first and hands over to the info animation, which calls back with a row's index to
 * swap in the new prizes. Its last callback unlocks the tap that closes the popup.
 */
#include "game/league/popups/LeagueUpgradePopup.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Widget.h"
#include "game/league/LeagueManager.h"
#include "game/league/popups/LeagueUpgradeAnimations.h"
#include "game/league/popups/LeagueUpgradePopupRewardEntryView.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral {
namespace {

/// The ranks whose prizes the popup compares.
constexpr int ShownRanks = 3;

Sprite CrownOf(const LeagueVisualConfigSO* themes, int leagueIndex) {
    const LeagueThemeEntry* theme = themes ? themes->GetTheme(leagueIndex) : nullptr;
    if (!theme || theme->crownSprite.empty()) return {};
    return kit::Picture(theme->crownSprite).sprite;
}

}  // namespace

// The result points into `leagues`, so it is good only while that list stays unchanged. With
// tournaments 7 and 9, active id 9 picks the second; an active id of 4 matches neither and picks
// 7, the first.
const std::vector<LeagueRewardEntry>* LeagueUpgradePopup::GetRewardEntriesFor(
    int leagueIndex, const std::vector<LeagueDefinition>* leagues, int activeTournamentId) {
    if (!leagues || leagueIndex < 0 || leagueIndex >= static_cast<int>(leagues->size())) return nullptr;
    const auto& tournaments = (*leagues)[static_cast<size_t>(leagueIndex)].tournaments;
    if (!tournaments || tournaments->empty()) return nullptr;
    const auto active = std::ranges::find(*tournaments, activeTournamentId, &LeagueTournamentConfig::id);
    const LeagueTournamentConfig& config = active != tournaments->end() ? *active : tournaments->front();
    // The choice is final: when the chosen tournament has no rewards, the league's other
    // tournaments are not tried.
    if (!config.leagueRewardEntries || config.leagueRewardEntries->empty()) return nullptr;
    return &*config.leagueRewardEntries;
}

const LeagueRewardEntry* LeagueUpgradePopup::FindRewardEntryForRank(const std::vector<LeagueRewardEntry>& entries,
                                                                    int rank) {
    // Both ends count: with entries for 1 to 1 and 2 to 3, rank 3 finds the second and rank 4
    // finds none. Where ranges overlap, the earlier entry wins.
    const auto entry = std::ranges::find_if(
        entries, [rank](const LeagueRewardEntry& each) { return each.minRank <= rank && rank <= each.maxRank; });
    return entry != entries.end() ? &*entry : nullptr;
}

// Makes the same lookups as `Open` and shows nothing, so the two must keep the same conditions.
bool LeagueUpgradePopup::CanOpen(int previousLeagueIndex, int newLeagueIndex) {
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    if (!manager || !manager->Leagues()) return false;
    const int active = manager->GetFirstRunningTournamentIdFromSdk();
    return GetRewardEntriesFor(previousLeagueIndex, manager->Leagues(), active) &&
           GetRewardEntriesFor(newLeagueIndex, manager->Leagues(), active);
}

void LeagueUpgradePopup::Open(int previousLeagueIndex, int newLeagueIndex, int frameRewardId) {
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    if (!manager) return;
    const std::vector<LeagueDefinition>* leagues = manager->Leagues();
    if (!leagues) return;
    const bool known = newLeagueIndex >= 0 && newLeagueIndex < static_cast<int>(leagues->size());
    const std::string name = known ? (*leagues)[static_cast<size_t>(newLeagueIndex)].name : std::string();
    if (upgradeText) upgradeText->SetText("You've been promoted to " + name + "!");
    const int active = manager->GetFirstRunningTournamentIdFromSdk();
    const std::vector<LeagueRewardEntry>* oldEntries = GetRewardEntriesFor(previousLeagueIndex, leagues, active);
    const std::vector<LeagueRewardEntry>* newEntries = GetRewardEntriesFor(newLeagueIndex, leagues, active);
    if (!oldEntries || !newEntries) return;
    // A copy, since the rows are revealed later than this call and must not lean on the manager's
    // list.
    _newRewardEntries = *newEntries;
    for (int rank = 1; rank <= ShownRanks; ++rank) SetupViewWith(*oldEntries, rank, false);
    node.SetActive(true);
    // Set before the event, so that a listener asking `IsOpen` already gets true.
    _isOpen = true;
    OnOpened.Raise();
    PlayOpenSequence(previousLeagueIndex, newLeagueIndex, frameRewardId);
}

void LeagueUpgradePopup::Close() {
    // The flag falls before the event, but the node is switched off only after the listeners have
    // run.
    _isOpen = false;
    OnClosed.Raise();
    node.SetActive(false);
}

void LeagueUpgradePopup::SetupViewWith(const std::vector<LeagueRewardEntry>& entries, int rank, bool reveal) {
    const LeagueRewardEntry* entry = FindRewardEntryForRank(entries, rank);
    const size_t position = static_cast<size_t>(rank - 1);
    // Rank 0 would wrap to a huge position, so ranks below 1 are refused along with rows that are
    // not there.
    if (rank < 1 || position >= rewardEntryObjects.size() || !rewardEntryObjects[position]) return;
    LeagueUpgradePopupRewardEntryView& row = *rewardEntryObjects[position];
    if (reveal) return row.RevealNew(entry);
    row.ArrangeBadges(rank);
    row.RefreshRewards(entry);
}

void LeagueUpgradePopup::PlayOpenSequence(int previousLeagueIndex, int newLeagueIndex, int frameRewardId) {
    const Sprite currentCrown = CrownOf(visualConfig.get(), previousLeagueIndex);
    const Sprite nextCrown = CrownOf(visualConfig.get(), newLeagueIndex);
    const Ref<FrameManager> frames = FrameManager::Instance();
    const FrameAsset* frame = frames ? frames->GetFrameAsset(frameRewardId) : nullptr;
    const Ref<AvatarManager> avatars = AvatarManager::Instance();
    const Sprite avatar = avatars ? avatars->GetAvatarSprite(PlayerData::ProfileAvatarId.Get()) : Sprite();
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    const Sprite badge = badges ? badges->GetBadgeSprite(PlayerData::ProfileBadgeId.Get()) : Sprite();
    // An id of -1 or 0 plays no frame, nor does an id without an asset.
    const bool playFrame = frame && frameRewardId > 0;

    const Ref<LeagueUpgradeIntroAnimationComponent> intro = leagueUpgradeIntroAnimationComponent;
    const Ref<LeagueUpgradeInfoAnimationComponent> info = leagueUpgradeInfoAnimationComponent;
    if (intro) intro->PrepareUI(currentCrown);
    if (info) info->PrepareUI(frame, avatar, badge);
    // Locked until the info sequence ends, so that a tap cannot close the popup halfway through
    // the reveal.
    if (tapToContinueButton) tapToContinueButton->interactable = false;
    const Ref<LeagueUpgradePopup> self = this;
    const auto revealRewards = [self, info, playFrame] {
        if (!self || !info) return;
        info->PlaySequence(
            playFrame,
            [self](int row) {
                // Rows count from 0 and ranks from 1: row 2 asks for rank 3, which `SetupViewWith`
                // turns back into position 2.
                if (self) self->SetupViewWith(self->_newRewardEntries, row + 1, true);
            },
            [self] {
                if (!self) return;
                if (self->tapToContinueButton) self->tapToContinueButton->interactable = true;
                self->OnSequenceCompleted.Raise();
            });
    };
    if (!intro) return revealRewards();
    intro->PlaySequence(nextCrown, revealRewards);
}

}  // namespace vintral

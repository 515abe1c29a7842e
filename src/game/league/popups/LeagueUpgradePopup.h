#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueUpgradeInfoAnimationComponent;
class LeagueUpgradeIntroAnimationComponent;
class LeagueUpgradePopupRewardEntryView;
class LeagueVisualConfigSO;

/// Celebrates a move up the ladder once a result has been claimed: the old crown turns into the new league's, the
/// promotion is told with the season frame it won, and what ranks 1 to 3 paid is turned into what they pay now. A tap
/// closes it once all of that has played. It only shows; the manager has moved the player. A screen of its own: it
/// takes no share in the popups' count or their black screen.
class LeagueUpgradePopup final : public Component {
public:
    static Ref<LeagueUpgradePopup> Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes);

    /// `frameRewardId` is the season frame that came with the new league, -1 for none. Without a manager, leagues, or
    /// the rewards of either league, nothing shows.
    void Open(int previousLeagueIndex, int newLeagueIndex, int frameRewardId);
    void Close();
    void OnContinueBtnPressed() { Close(); }
    bool IsOpen() const { return _isOpen; }
    /// Whether `Open` would show anything for that change.
    static bool CanOpen(int previousLeagueIndex, int newLeagueIndex);

    /// The rewards of the league's tournament with that id, else of its first; none when it has none.
    static const std::vector<LeagueRewardEntry>* GetRewardEntriesFor(int leagueIndex,
                                                                     const std::vector<LeagueDefinition>* leagues,
                                                                     int activeTournamentId);
    /// The first entry whose ranks hold `rank`, or none.
    static const LeagueRewardEntry* FindRewardEntryForRank(const std::vector<LeagueRewardEntry>& entries, int rank);

    Event<> OnOpened;
    Event<> OnClosed;
    /// Once the tap can close it.
    Event<> OnSequenceCompleted;

    Ref<ui::Text> upgradeText;
    /// Row k shows rank k + 1.
    std::vector<Ref<LeagueUpgradePopupRewardEntryView>> rewardEntryObjects;
    std::shared_ptr<LeagueVisualConfigSO> visualConfig;
    Ref<LeagueUpgradeIntroAnimationComponent> leagueUpgradeIntroAnimationComponent;
    Ref<LeagueUpgradeInfoAnimationComponent> leagueUpgradeInfoAnimationComponent;
    Ref<ui::Button> tapToContinueButton;

private:
    void SetupViewWith(const std::vector<LeagueRewardEntry>& entries, int rank, bool reveal);
    void PlayOpenSequence(int previousLeagueIndex, int newLeagueIndex, int frameRewardId);

    bool _isOpen = false;
    std::vector<LeagueRewardEntry> _newRewardEntries;
};

}  // namespace vintral

#pragma once

#include "game/Game.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

/// A feature's part of a level's end screen: the screen makes it into its own column when the screen is built, and
/// readies, opens and closes it with itself.
class OutcomeView : public Component {
public:
    /// As the level ends, before the screen shows.
    virtual void InitUI() {}
    virtual void Open() {}
    virtual void Close() {}
    /// While the player holds the fail screen to see the board, the view fades with it.
    virtual void FadeWithScreen(float /*alpha*/, float /*seconds*/) {}
};

/// The win screen's views, made under its events column in this order. A feature joins from its install, before the
/// level screen is built. The quest's view opens itself once the events column has faded in.
inline SlotList<Ref<OutcomeView>, Node&> WinScreenViews{
    "WinScreenViews", {"ButtonQuestSuccessView", "KnittingRaceSuccessView", "VidEdudSuccessView"}};
/// Whether the win screen makes room for the quest, and for a race: a feature answers true while its view shows.
inline SlotChain<> WinScreenShowsQuest{"WinScreenShowsQuest", {"ButtonQuestManager"}};
inline SlotChain<> WinScreenShowsRace{"WinScreenShowsRace", {"KnittingRaceManager", "VidEdudManager"}};
/// Coins that the win screen's bar does not count yet, because another screen will fly them in: each adds its own.
inline SlotTable<int&> WinScreenCoinsHeldBack{"WinScreenCoinsHeldBack", {"SkyRaceManager"}};

/// The fail screen's views, made under its panel in this order.
inline SlotList<Ref<OutcomeView>, Node&> FailScreenViews{"FailScreenViews",
                                                         {"ConsecutiveWinFailUIController", "ButtonQuestFailView"}};
/// The win streak at stake lowers the fail screen's panel; the quest's view lifts it 300 higher.
inline SlotChain<> FailScreenShowsStreak{"FailScreenShowsStreak", {"ConsecutiveWinManager"}};
inline SlotChain<> FailScreenShowsQuest{"FailScreenShowsQuest", {"ButtonQuestManager"}};

/// Each of `views` in turn.
inline void ForEachView(const std::vector<Ref<OutcomeView>>& views, void (OutcomeView::*action)()) {
    for (const auto& view : views) {
        if (view) ((*view).*action)();
    }
}

}  // namespace vintral

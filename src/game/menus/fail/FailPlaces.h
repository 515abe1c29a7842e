#pragma once

// The places of the popups that lead out of a lost level, which the live events fill from their own folders.

#include <functional>

#include "game/Game.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

/// The live event that giving up would cost shows its panel before a popup's own lines. The rows are in the order
/// of what is at stake: the first event with something to lose shows its panel under the popup's node, answers true,
/// and calls `next` once, when the player moves on from it.
inline SlotChain<Node&, const std::function<void()>&> FailEventPanel{
    "FailEventPanel", {"LeagueManager.Streak", "LeagueManager.FirstTry", "ButtonQuestManager", "SkyRaceManager"}};

/// With unlimited lives, giving up opens that event's own fail popup in place of leaving at once; the popup is told
/// whether the level is retried.
inline SlotChain<bool> EventFailPopUp{
    "EventFailPopUp", {"LeagueManager.Streak", "LeagueManager.FirstTry", "ButtonQuestManager", "SkyRaceManager"}};

/// A level given up while the elimination race has a result pending opens the race's run view; the race answers true
/// and calls `then` once the view has closed.
inline SlotChain<const std::function<void()>&> GiveUpRunView{"GiveUpRunView", {"SkyRaceManager"}};

}  // namespace vintral

#pragma once

// The places of the popups that lead out of a lost level, which the live events fill from their own folders.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

/// The live events that giving up a level can cost something, in the order of what is at stake: a league's streak, a
/// league's first try, the button quest's multiplier, a running elimination race.
inline constexpr std::array<std::string_view, 4> StakesOrder{"LeagueManager.Streak", "LeagueManager.FirstTry",
                                                             "ButtonQuestManager", "SkyRaceManager"};

/// Whether that event has something to lose now. The first that answers true is the one live event that every fail
/// popup warns of (`Stakes::liveEvent`).
inline SlotChain<> EventAtStake{"EventAtStake", StakesOrder};

/// The live event at stake shows its panel before a popup's own lines: it shows the panel under the popup's node,
/// answers true, and calls `next` once, when the player moves on from it.
inline SlotChain<Node&, const std::function<void()>&> FailEventPanel{"FailEventPanel", StakesOrder};

/// The popups that offer a way out of a lost level on cards: the out-of-space popup, the plainer offer to play on and
/// the out-of-lives popup.
enum class RescueCardHost { OutOfSpace, AreYouSureFailure, OutOfLives };

/// A card on a fail popup's slider that sells a way out: the rescue bundle or the season pass. Its buy buttons tell the
/// popup manager (`PressOutOfSpacePopUpOffer`, `PressOutOfLivesPopUpOffer`), and its feature reports the purchase
/// there once it is granted.
class RescueCard : public Component {
public:
    /// Asked at each opening of its popup: whether the card shows this time. The popup adds its own conditions.
    virtual bool IsOffered() { return true; }
    /// The words of the card's tags, where it has them.
    virtual void SetExtraInfoTagText(const std::string& /*first*/, const std::string& /*second*/) {}
};

/// The slider's pages, which a card is made under: the bundle's is the first, the pass's the second.
struct RescueCardPages {
    Node& bundle;
    Node& pass;
    RescueCardHost host;
};

/// The rescue cards, made the first time their popup opens, each under its own page. A feature that has no card for
/// that popup answers null: the plainer offer to play on shows the bundle's card only.
inline SlotList<Ref<RescueCard>, const RescueCardPages&> RescueCards{"RescueCards",
                                                                     {"BundleOfferManager", "BattlePassManager"}};

/// With unlimited lives, giving up opens the fail popup of the live event at stake in place of leaving at once; the
/// popup is told whether the level is retried.
inline SlotChain<bool> EventFailPopUp{"EventFailPopUp", StakesOrder};

/// A level given up while the elimination race has a result pending opens the race's run view; the race answers true
/// and calls `then` once the view has closed.
inline SlotChain<const std::function<void()>&> GiveUpRunView{"GiveUpRunView", {"SkyRaceManager"}};

}  // namespace vintral

#pragma once

// What the season pass's card in the shop, and on the popups that sell the pass, asks of the pass. The pass fills
// these from its own folder; while it has not, the card shows no name, no time left, and a purchase only pays.

#include <optional>
#include <string>

#include "engine/core/TimeSpan.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

class BattlePassBundleItem;
enum class CardLocation;

/// Where the pass's premium of that product stands: no active pass sells it (or the pass is locked), it is on sale, or
/// it is bought. The shop asks it of each of "shop_config"'s `BattlePassProductIds` in turn, and its pass cards sell
/// the first on sale.
enum class PassPremium { None, OnSale, Bought };
inline SlotList<PassPremium, const std::string&> ShopPassPremium{"ShopPassPremium", {"BattlePassManager"}};

/// A card has been given its premium product: the pass writes its name on the card and dresses it in its theme.
inline SlotTable<BattlePassBundleItem&, const std::string&> BattlePassCardDressed{"BattlePassCardDressed",
                                                                                  {"BattlePassManager"}};

/// How long the pass of that premium product has left, from the server's time, or else the shop's active pass.
inline SlotList<std::optional<engine::TimeSpan>, const std::string&> BattlePassTimeLeft{"BattlePassTimeLeft",
                                                                                        {"BattlePassManager"}};

/// The premium of that product has been paid for, with the purchase's source, on a card at that place: the pass
/// grants it, then the daily puzzle's out-of-space popup hears of it.
inline SlotTable<const std::string&, const std::string&, CardLocation> BattlePassPremiumBought{
    "BattlePassPremiumBought", {"BattlePassManager", "DailyOutOfSpacePopUp"}};

}  // namespace vintral

/*
 * Holds the developer menu's category keys, whose order here is the menu's order.
 */
#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

Registry<DebugOptionSetMaker>& DebugCategories() {
    // Keys must match exactly: adding under "BattlePass" instead of "Battle Pass" would make
    // Entries throw.
    static Registry<DebugOptionSetMaker> categories{
        "The developer menu",
        {"Generic", "Migration", "Life", "Inventory", "Battle Pass", "Magic Needle", "Dozeru Riva", "T/S Offer",
         "Server Time", "Segmentation", "Player Stats", "Rope Race", "Free Booster", "League", "Collection",
         "Daily Puzzle"}};
    return categories;
}

}  // namespace vintral

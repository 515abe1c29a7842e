/*
 * Turns names and prizes into what the weekly races show, leaning on the game's name shortener and
 * icon catalogue.
 */
#include "game/races/weekly/WeeklyRaceDisplay.h"

#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/helpers/ShortName.h"
#include "game/kit/Labels.h"
#include "game/races/weekly/WeeklyRace.h"

namespace vintral::WeeklyRace {
namespace {

constexpr float FallbackFontSize = 28;

}  // namespace

std::string TruncateString(const std::string& text, int x) {
    return ShortName(text, x);
}

Ref<Node> GetRewardObject(int goodType, int amount, int coinEquivalent, bool packBubbleClickable) {
    WarnIfUnmapped(goodType);
    if (Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(static_cast<GoodType>(goodType), amount,
                                                                    coinEquivalent, false, packBubbleClickable)) {
        return icon;
    }
    // Reached when the catalogue gives no icon, so the caller still gets a node: type 7 with
    // amount 50 is named "good_7" and reads "7 x50".
    Node& fallback = Node::Create("good_" + std::to_string(goodType));
    kit::Label(fallback, fmt::format("{0} x{1}", goodType, amount), FallbackFontSize);
    return fallback;
}

}  // namespace vintral::WeeklyRace

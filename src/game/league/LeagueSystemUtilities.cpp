/*
 * Bridges the league's plain integer good ids to the typed goods of the economy: it pays out a
 * reward line, builds a node to show one, and checks ids. The functions share no state.
 */
#include "game/league/LeagueSystemUtilities.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/goods/GoodType.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/helpers/ShortName.h"
#include "game/kit/Labels.h"

namespace vintral::LeagueSystemUtilities {
namespace {

constexpr float FallbackFontSize = 28;

}  // namespace

void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source) {
    // Every coin good is paid as coins; an unknown one falls to the game's rule, with its coin fallback.
    ApplyPrizeGood(ShopGood{static_cast<GoodType>(goodType), amount, coinEquivalent}, source);
}

Ref<Node> GetRewardObject(int goodType, int amount, int coinEquivalent) {
    if (Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(static_cast<GoodType>(goodType), amount,
                                                                    coinEquivalent, false, false)) {
        return icon;
    }
    const engine::BuildScope scope;
    // Reached when the catalogue gives no icon: good 7 with amount 3 becomes a node named "good_7"
    // labelled "7 x3", so the caller still gets something to parent.
    Node& node = Node::Create(fmt::format("good_{0}", goodType));
    ui::RectOf(node);
    kit::Label(node, fmt::format("{0} x{1}", goodType, amount), FallbackFontSize);
    return node;
}

std::string TruncateString(const std::string& text, int maxLength) {
    return ShortName(text, maxLength);
}

// `mapped` is written on both paths, so a caller never reads a leftover value from it.
bool TryMapGoodType(int goodTypeId, int& mapped) {
    if (IsDefinedGoodType(goodTypeId)) {
        mapped = goodTypeId;
        return true;
    }
    mapped = 0;
    return false;
}

}  // namespace vintral::LeagueSystemUtilities

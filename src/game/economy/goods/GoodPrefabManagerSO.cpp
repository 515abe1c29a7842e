/*
 * Turns a good into an icon with its amount, or into an empty reference when there is nothing to
 * show. WhatToShow first decides which good really appears, BuildGoodIcon makes the node, and
 * packs then get an info bubble. AddGoodIcon also places and scales the result under a parent.
 */
#include "game/economy/goods/GoodPrefabManagerSO.h"

#include "engine/core/Parse.h"
#include "engine/ui/Text.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/popups/PackInfoBubbleTrigger.h"
#include "game/economy/goods/GoodIconLayout.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/menus/effects/IconAnimations.h"

namespace vintral::GoodPrefabManagerSO {
namespace {

using GoodTypePackMapping::IsPackGoodType;

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

// A pack that cannot be granted is shown as its coin fallback or not at all. Other goods may be
// swapped for coins too, and are then checked for a valid type.
std::optional<RewardModel> WhatToShow(RewardModel good) {
    if (IsPackGoodType(good.GoodType) && !RewardInventoryUtil::CanGrantPack(good.GoodType)) {
        good = RewardInventoryUtil::ApplyPackCoinFallback(good);
        return IsCoin(good.GoodType) ? std::optional(good) : std::nullopt;
    }
    good = RewardInventoryUtil::FallbackToCoinsIfInvalid(good);
    const int type = static_cast<int>(good.GoodType);
    if (RewardInventoryUtil::IsValidGoodType(type)) return good;
    if (!IsCoinFallbackEnabled()) {
        Log::Error("{0} got no data for {1}. Check inspector setup.", "GoodPrefabManagerSO", type);
    }
    return std::nullopt;
}

// 1800 gives "30m", 7200 "2h" and 5400 "1.5h". Minutes are cut, not rounded, so 59 seconds read
// "0m"; tenths are rounded, so 7190 reads "2.0h".
std::string DurationText(int seconds) {
    if (seconds < SecondsPerHour) return fmt::format("{0}m", seconds / SecondsPerMinute);
    if (seconds % SecondsPerHour == 0) return fmt::format("{0}h", seconds / SecondsPerHour);
    const long tenths = std::lround(seconds * 10.0 / SecondsPerHour);
    return fmt::format("{}.{}h", tenths / 10, tenths % 10);
}

}  // namespace

bool TryConfigurePackBubble(Node& icon, GoodType type, bool clickable) {
    if (!IsPackGoodType(type)) return false;
    // An existing trigger is reused, so calling this again on the same icon reconfigures it
    // instead of adding another.
    Ref<CollectionSystem::PackInfoBubbleTrigger> trigger = icon.Get<CollectionSystem::PackInfoBubbleTrigger>();
    if (!trigger) trigger = CollectionSystem::PackInfoBubbleTrigger::Build(icon);
    trigger->Configure(GoodTypePackMapping::ToPackId(type), clickable);
    return true;
}

Ref<Node> GetGoodIconGameObject(GoodType type, int amountForText, int coinEquivalent, bool isAnimated,
                                bool packBubbleClickable) {
    // From here on use `good`, not the arguments: the swap may have changed both type and amount.
    const std::optional<RewardModel> good = WhatToShow({type, amountForText, coinEquivalent});
    if (!good) return {};

    const BuildScope scope;
    Node& icon = BuildGoodIcon(good->GoodType);
    TryConfigurePackBubble(icon, good->GoodType, packBubbleClickable);
    if (const auto loop = icon.GetInChildren<IAnimateIcon>(Inactive::Include)) loop->SetEnabled(isAnimated);
    // Below 1 the label keeps the text it was built with.
    if (good->Amount >= 1 && good->GoodType != GoodType::NoAds) {
        icon.GetInChildren<ui::Text>(Inactive::Include)->SetText(AmountText(good->GoodType, good->Amount));
    }
    return icon;
}

Ref<Node> AddGoodIcon(Node& parent, const ShopGood& good, float size, bool isAnimated, bool packBubbleClickable) {
    const Ref<Node> icon =
        GetGoodIconGameObject(good.goodType, good.amount, good.coinEquivalent, isAnimated, packBubbleClickable);
    if (!icon) return {};
    icon->SetParent(parent, false);
    // The template is laid out at IconSize, so half that size gives a scale of 0.5.
    icon->SetLocalScale(size / IconSize);
    ui::RectOf(icon).SetAnchored({});
    return icon;
}

std::string AmountText(GoodType type, int amount) {
    if (IsBooster(type) || IsPackGoodType(type)) return fmt::format("x{0}", amount);
    return IsTimed(type) ? DurationText(amount) : GroupDigits(amount);
}

// Drops the spaces that GroupDigits inserts, so "1 250" reads as 1250. Text that does not parse
// gives 0.
int ReadAmount(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == ' '; });
    return engine::ParseInt(text).value_or(0);
}

std::string GroupDigits(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 becomes "1234 567", then
    // "1 234 567". Stopping at `firstDigit` keeps -123 from becoming "- 123".
    for (int at = Count(text) - 3; at > firstDigit; at -= 3) text.insert(at, " ");
    return text;
}

}  // namespace vintral::GoodPrefabManagerSO

/*
 * Shows what a league reward holds: a pill for points, a row of good icons, and a chest that opens
 * a bubble. Chests do not know each other; they coordinate through two static events, heard only
 * while enabled, so a tap on one closes the rest. Opening and closing both kill the running tween
 * and cancel the pending timer, so that an older one cannot act on the new state. A chest reacts
 * to taps only after Setup.
 */
#include "game/league/view/RewardChestView.h"

#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/goods/ShopGood.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float BubbleOpenSeconds = 0.16f;
constexpr float BubbleCloseSeconds = 0.12f;
/// The goods in a bubble, as a share of an icon's own size.
constexpr float BubbleIconScale = 0.5f;

bool IsCoinGood(int goodType) {
    return IsDefinedGoodType(goodType) && IsCoin(static_cast<GoodType>(goodType));
}

}  // namespace

Ref<LeaguePointRewardView> LeaguePointRewardView::Build(Node& parent, float height, float width) {
    // Without a width, a height of 90 gives 216.
    const Vec2 size{width > 0 ? width : height * 2.4f, height};
    const kit::Widget badge = kit::Pill(parent, "0", "League_XP", size).Named("LeaguePoints");
    return AssembleOn<LeaguePointRewardView>(badge, [&](LeaguePointRewardView& self, Node& root) {
        self.amountText = root.GetInChildren<ui::Text>(Inactive::Include);
    });
}

void LeaguePointRewardView::SetAmount(int amount) {
    if (amountText) amountText->SetText(std::to_string(amount));
}

// Coins are summed through the label: its number is read back, raised and written again. With the
// fallback on, 100 coins followed by an undefined good worth 50 read 150, since such a good counts
// with its coin equivalent and a real coin with its amount.
void BuildRewardIconList(const std::vector<LeagueRewardEntry::RewardEntry>& rewards, Node& container) {
    const bool fallback = IsCoinFallbackEnabled();
    Ref<Node> coinIcon;
    for (const LeagueRewardEntry::RewardEntry& entry : rewards) {
        const bool isDefined = IsDefinedGoodType(entry.goodType);
        const bool coinLike = IsCoinGood(entry.goodType) || (fallback && !isDefined && entry.coinEquivalent > 0);
        if (coinLike && coinIcon) {
            if (const Ref<ui::Text> label = coinIcon->GetInChildren<ui::Text>(Inactive::Include)) {
                const int added = IsCoinGood(entry.goodType) ? entry.amount : entry.coinEquivalent;
                label->SetText(
                    std::to_string(engine::SaturatingAdd(GoodPrefabManagerSO::ReadAmount(label->GetText()), added)));
            }
            continue;
        }
        const Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(
            static_cast<GoodType>(entry.goodType), entry.amount, entry.coinEquivalent, false, false);
        // A good without an icon is left out. If it was coin-like, `coinIcon` stays empty and the
        // next coin-like entry gets to supply the icon.
        if (!icon) continue;
        icon->SetParent(container, false);
        if (coinLike) coinIcon = icon;
    }
}

Ref<RewardChestView> RewardChestView::Build(Node& parent, float size) {
    const kit::Widget chest = kit::Box(parent, Vec2(size), "RewardChest");
    return AssembleOn<RewardChestView>(chest, [&](RewardChestView& self, Node&) {
        self.chestSprites = {Sprite::Named("chest1"), Sprite::Named("chest2"), Sprite::Named("chest3"),
                             Sprite::Named("league/chest4")};
        kit::Icon(chest, self.chestSprites.front(), size)
            .Into(self.chestImage)
            .AsButton("chestButton")
            .Into(self.chestButton);
        const kit::Widget bubble = kit::Bubble(chest, {0, 200}, ui::Bottom).Named("bubbleRoot");
        bubble.Pivot(ui::Bottom).At(ui::Top, {0, 20}).Blocking().Hidden();
        auto& row = bubble->Add<ui::StackLayout>(ui::Flow::Row);
        row.fitWidth = true;
        row.padding = {24, 0};
        self.bubbleRoot = bubble;
        const kit::Widget goods = kit::Row(bubble, 0).Named("bubbleRewardsContainer");
        goods->SetLocalScale(BubbleIconScale);
        self.bubbleRewardsContainer = goods;
    });
}

void RewardChestView::Setup(const std::vector<LeagueRewardEntry::RewardEntry>* rewards, int chestType) {
    if (chestImage && chestType >= 0 && chestType < static_cast<int>(chestSprites.size())) {
        chestImage->sprite = chestSprites[chestType];
    }
    if (bubbleRewardsContainer) {
        const std::vector<Node*> icons = bubbleRewardsContainer->Children();
        // The old icons have to go first, because BuildRewardIconList only appends.
        for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon) (*icon)->DestroyNow();
        if (rewards) BuildRewardIconList(*rewards, *bubbleRewardsContainer);
    }
    CloseBubbleImmediate();
    if (chestButton) {
        // Clearing first leaves one handler after repeated setups. With two, a single tap would
        // open the bubble and close it again at once.
        chestButton->onClick.Clear();
        chestButton->onClick.Subscribe(this, &RewardChestView::OnChestClicked);
    }
}

void RewardChestView::OnEnable() {
    OnAnyChestOpened.Subscribe(this, &RewardChestView::OnOtherChestOpened);
    OnCloseAllRequested.Subscribe(this, &RewardChestView::CloseBubbleImmediate);
}

void RewardChestView::OnDisable() {
    OnAnyChestOpened.Unsubscribe(this);
    OnCloseAllRequested.Unsubscribe(this);
    // A disabled chest keeps no timer and no half-run tween, so it is found closed when enabled
    // again.
    CloseBubbleImmediate();
}

void RewardChestView::OnChestClicked() {
    if (_isOpen) return CloseBubbleAnimated();
    OnAnyChestOpened.Raise(this);
    OpenBubbleAnimated();
}

void RewardChestView::OpenBubbleAnimated() {
    if (!bubbleRoot) return;
    _bubbleTween.Kill();
    bubbleRoot->SetActive(true);
    bubbleRoot->SetLocalScale(0);
    _isOpen = true;
    _bubbleTween = tween::Scale(bubbleRoot, 1, BubbleOpenSeconds).Eased(Ease::OutBack);
    // Drops the timer of an earlier opening, which would close this bubble too soon. The new one
    // starts along with the tween, so its 4 seconds include the 0.16 of growing.
    CancelCalls();
    CallAfter(AutoCloseSeconds, &RewardChestView::CloseBubbleAnimated);
}

void RewardChestView::CloseBubbleAnimated() {
    CancelCalls();
    _bubbleTween.Kill();
    if (!bubbleRoot) return;
    _bubbleTween = tween::Scale(bubbleRoot, 0, BubbleCloseSeconds).Eased(Ease::InBack).OnComplete([this] {
        bubbleRoot->SetActive(false);
        // The flag falls only once the bubble has shrunk and is hidden; until then the chest still
        // counts as open.
        _isOpen = false;
    });
}

void RewardChestView::CloseBubbleImmediate() {
    _bubbleTween.Kill();
    CancelCalls();
    if (bubbleRoot) bubbleRoot->SetActive(false);
    _isOpen = false;
}

void RewardChestView::OnOtherChestOpened(Ref<RewardChestView> sender) {
    // The sender is subscribed as well, and must not answer its own announcement.
    if (sender.Get() != this) CloseBubbleAnimated();
}

}  // namespace vintral

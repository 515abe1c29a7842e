/*
 * Shows one card of the endless stitch and plays its animations. Bind copies the card's data and
 * sets up the label, the button and the goods from it; the price, the chest panels and the reward
 * burst read that copy later. A chest card shows its goods in a panel to its left or right, where
 * _activePanelRoot marks the open one and a delayed call closes it. The claim's tweens are
 * returned for the caller to put in order, and the lock's flight is left to _lock.
 */
#include "game/offers/endless/EndlessStitchCardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/offers/endless/EndlessStitchArt.h"

namespace vintral {
namespace {

constexpr float PanelIconSize = 128;
/// Where the lock lands in the overlay: off the bottom of the screen, to the right.
constexpr Vec3 LockLanding{150, -1450, 0};

}  // namespace

void EndlessStitchCardView::OnEnable() {
    // The store may be ready before or after the card is enabled, so the card both listens and
    // refreshes at once. Before the first Bind the product id is empty and the refresh does
    // nothing.
    PurchasingManager::OnManagerInitialized.Subscribe(this, &EndlessStitchCardView::RefreshIapPriceIfNeeded);
    RefreshIapPriceIfNeeded();
}

void EndlessStitchCardView::OnDisable() {
    PurchasingManager::OnManagerInitialized.Unsubscribe(this);
}

void EndlessStitchCardView::OnDestroy() {
    _lock.Drop();
}

void EndlessStitchCardView::Bind(const Card& card) {
    _data = card;
    _boundProductId = card.productId;
    ClosePanels();
    tickRoot->SetActive(false);
    canvasGroup->alpha = 1;

    const bool isChest = card.type == EndlessStitchRemoteConfig::ChestCard;
    chestRoot->SetActive(isChest);
    if (isChest) EndlessStitchArt::ShowChest(*chestImage, card.chestId);

    if (card.buttonAction == EndlessStitchRemoteConfig::Paid) {
        // The label stays blank while the store is not ready; RefreshIapPriceIfNeeded fills it in
        // when the manager reports that it is initialised.
        const bool isKnown = *PurchasingManager::Initialized && !_boundProductId.empty();
        actionLabel->SetText(isKnown ? PurchasingManager::Instance()->GetProductPriceString(_boundProductId) : "");
    } else {
        actionLabel->SetText(card.buttonAction == EndlessStitchRemoteConfig::Free ? "FREE" : "AD");
    }
    EndlessStitchArt::ShowAction(*actionButton, card.buttonAction);
    actionButton->interactable = true;
    // Drops the listeners of the previous binding, so a click handler has to be subscribed after
    // Bind.
    actionButton->onClick.Clear();

    goodsContainer->DestroyChildren();
    goodsContainer->SetActive(!isChest);
    if (!isChest) {
        // The icons must exist before the layout is applied, because ApplyGoodsGridLayout rescales
        // the container's children.
        FillGoods(*goodsContainer, 0, "good_{}");
        ApplyGoodsGridLayout(static_cast<int>(card.goods.size()));
    }
    // Cleared for goods cards as well, so that binding again neither doubles the chest's handler
    // nor leaves it on a card without a chest.
    chestButton->onClick.Clear();
    if (isChest) chestButton->onClick.Subscribe(this, &EndlessStitchCardView::OnChestClicked);
}

// An iconSize of 0 keeps the icons at scale 1. The fallbackName is a format pattern with one place
// for the good's type: "good_{}" and type 7 name the label good_7.
void EndlessStitchCardView::FillGoods(Node& parent, float iconSize, std::string_view fallbackName) const {
    for (const EndlessStitchRemoteConfig::Good& good : _data.goods) {
        // An unknown type is only warned about; it goes on to the text label below, so the good
        // still appears on the card.
        if (!IsDefinedGoodType(good.goodType)) {
            Log::Warning("Unknown good type {}, please update mapping or remove mapping completely.", good.goodType);
        }
        Ref<Node> icon;
        if (IsDefinedGoodType(good.goodType)) {
            icon = GoodPrefabManagerSO::GetGoodIconGameObject(static_cast<GoodType>(good.goodType), good.amount,
                                                              good.coinEquivalent, false, false);
        }
        // No icon means either an unknown type or a known one for which none was returned. Both
        // show as text, such as "7 x3".
        if (icon) {
            icon->SetParent(parent, false);
            icon->SetLocalScale(iconSize > 0 ? iconSize / GoodPrefabManagerSO::IconSize : 1);
        } else {
            const kit::Widget text = kit::Label(parent, fmt::format("{} x{}", good.goodType, good.amount), 36);
            text->name = fmt::vformat(fallbackName, fmt::make_format_args(good.goodType));
        }
    }
}

void EndlessStitchCardView::ApplyGoodsGridLayout(int count) {
    for (const GoodsGridPreset& preset : perCountGridPresets) {
        // The first preset for this count is used. A count that has none leaves the grid and the
        // icons' scale as they are.
        if (preset.forCount != count) continue;
        goodsGrid->columns = std::max(preset.constraintCount, 1);
        goodsGrid->cellSize = preset.cellSize;
        goodsGrid->spacing = preset.spacing;
        goodsGrid->padding = {preset.paddingLeft, preset.paddingTop, preset.paddingRight, preset.paddingBottom};
        goodsGrid->alignment = preset.childAlignment;
        // Icons are drawn at the size of their cell.
        for (Node* child : goodsContainer->Children()) {
            // The shorter side decides, so that the icon fits both ways: a cell of 100 by 140
            // scales it by 100 / IconSize.
            child->SetLocalScale(std::min(preset.cellSize.x, preset.cellSize.y) / GoodPrefabManagerSO::IconSize);
        }
        ui::RebuildLayout(*goodsContainer);
        return;
    }
}

void EndlessStitchCardView::RefreshIapPriceIfNeeded() {
    if (_data.buttonAction != EndlessStitchRemoteConfig::Paid || _boundProductId.empty()) return;
    const std::string price = *PurchasingManager::Initialized
                                  ? PurchasingManager::Instance()->GetProductPriceString(_boundProductId)
                                  : std::string();
    // The dots stand in while the store is not ready or gives an empty price.
    actionLabel->SetText(price.empty() ? "..." : price);
}

void EndlessStitchCardView::SetInteractable(bool isOn) {
    actionButton->interactable = isOn;
}

// The chest's panel.

bool EndlessStitchCardView::IsAnyPanelOpen() const {
    return _activePanelRoot && _activePanelRoot->IsActive();
}

void EndlessStitchCardView::OpenPanelAnimated(bool left, float openSeconds, float autoCloseSeconds) {
    if (IsAnyPanelOpen()) ClosePanelAnimated(0.8f * openSeconds);
    const Ref<Node> root = left ? chestPanelLeftRoot : chestPanelRightRoot;
    const Ref<Node> content = left ? chestPanelLeftContent : chestPanelRightContent;
    // The content is built anew at each opening, so goods from an earlier one do not pile up.
    content->DestroyChildren();
    FillGoods(*content, PanelIconSize, "panel_good_{}");
    root->SetActive(true);
    root->SetLocalScale(0);
    _panelTween = tween::Scale(root, 1, openSeconds).Eased(Ease::OutBack);
    _activePanelRoot = root;
    OnPanelOpenStateChanged.Raise(true);
    // The timer of an earlier opening would close this panel too soon. The new one counts from the
    // start of the growth, so a panel opened for 4 s spends its first 0.16 s growing.
    _autoClose.Kill();
    _autoClose = tween::DelayedCall(this, autoCloseSeconds, [this] { ClosePanelAnimated(0.12f); });
}

void EndlessStitchCardView::OnChestClicked() {
    if (_data.type != EndlessStitchRemoteConfig::ChestCard) return;
    // A click while a panel is open closes it, so the chest works as a toggle.
    if (IsAnyPanelOpen()) {
        ClosePanelAnimated(0.12f);
        return;
    }
    OpenPanelAnimated(IsLeftBySlotIndex(_slotIndex), 0.16f, 4);
}

void EndlessStitchCardView::AutoPreviewChestPanel() {
    if (_data.type != EndlessStitchRemoteConfig::ChestCard) return;
    // The same panel as a click opens, but for 2 s and not 4.
    OpenPanelAnimated(IsLeftBySlotIndex(_slotIndex), 0.14f, 2);
}

Tween EndlessStitchCardView::ClosePanelAnimated(float seconds) {
    _autoClose.Kill();
    if (!IsAnyPanelOpen()) return {};
    // Emptied before the shrink starts, so IsAnyPanelOpen is false from here on, while listeners
    // hear of the closing only when the shrink completes.
    const Ref<Node> root = std::exchange(_activePanelRoot, nullptr);
    _panelTween = tween::Scale(root, 0, seconds).Eased(Ease::InBack).OnComplete([this, root] {
        if (root) root->SetActive(false);
        OnPanelOpenStateChanged.Raise(false);
    });
    return _panelTween;
}

void EndlessStitchCardView::ClosePanels() {
    // Killed first, or a running tween would go on scaling a root that has just been put back to
    // 1.
    _panelTween.Kill();
    _autoClose.Kill();
    for (const Ref<Node>& root : {chestPanelLeftRoot, chestPanelRightRoot}) {
        root->SetLocalScale(1);
        root->SetActive(false);
    }
    _activePanelRoot = nullptr;
    // Raised even when no panel was open, so listeners must cope with a repeated false.
    OnPanelOpenStateChanged.Raise(false);
}

// The claim.

Tween EndlessStitchCardView::PlayButtonShrink(float seconds) {
    Node& button = actionButton->node;
    // The goal is relative to the present scale: from 1 the button shrinks to 0.85, and then its
    // node is hidden.
    return tween::Scale(button, button.LocalScale() * 0.85f, seconds).Eased(Ease::OutQuad).OnComplete([this] {
        actionButton->node.SetActive(false);
    });
}

Tween EndlessStitchCardView::ShowTick(float seconds) {
    tickRoot->SetActive(true);
    tickRoot->SetLocalScale(0);
    return tween::Scale(tickRoot, 1, seconds).Eased(Ease::OutBack);
}

Tween EndlessStitchCardView::PlayRewardFeedback(float punch, float seconds) {
    // Bind activates one of the two and hides the other, so this finds the part that the player
    // sees.
    const Ref<Node> area = goodsContainer->ActiveSelf() ? goodsContainer : chestRoot;
    return tween::PunchScale(area, Vec3(punch), seconds, 1, 0).Eased(Ease::OutBack);
}

// Fills one sequence in two passes: the icons pop in one after another, then rise and fade in the
// same order. Without goods the sequence is empty.
Tween EndlessStitchCardView::PlayRewardIconsBurst() {
    Sequence burst = tween::Sequence(this);
    const int count = static_cast<int>(_data.goods.size());
    std::vector<Ref<Node>> icons;
    for (int index = 0; index < count; ++index) {
        const EndlessStitchRemoteConfig::Good& good = _data.goods[index];
        Node& holder = rewardFxAnchor->AddChild(fmt::format("fx_good_{}", good.goodType));
        ui::RectOf(holder).SetSize({120, 120});
        if (IsDefinedGoodType(good.goodType)) {
            GoodPrefabManagerSO::AddGoodIcon(
                holder, {static_cast<GoodType>(good.goodType), good.amount, good.coinEquivalent}, 110);
        }
        // An empty holder means that no icon was added, whether the type is unknown or its icon
        // could not be made.
        if (holder.Children().empty()) kit::Label(holder, fmt::format("{} x{}", good.goodType, good.amount), 36);
        // Centres the row on the anchor: two icons stand at -0.5 and 0.5 of the spacing, three at
        // -1, 0 and 1. Dividing by 2.0f keeps the half for even counts.
        holder.SetLocalPosition({rewardIconSpacing * (static_cast<float>(index) - (count - 1) / 2.0f), 0, 0});
        holder.SetLocalScale(0.85f);
        const Ref<ui::CanvasGroup> group = kit::Widget(holder);
        group->alpha = 0;
        icons.push_back(holder);
        // The pause falls between icons and not before the first. Each pop is appended, so an icon
        // waits for the one before it to end.
        if (index > 0) burst.AppendInterval(rewardPerIconDelay);
        burst.AppendCallback([] { AudioManager::Instance()->PlaySound(SoundName::TokenCollect); })
            .Append(tween::Fade(group, 1, 0.1f))
            .Join(tween::Scale(holder, rewardPopScale, 0.1f).Eased(Ease::OutBack))
            .Append(tween::Scale(holder, 1, 0.085f));
    }
    // Runs on its own clock beside the burst: it sounds after 0.5 s however many icons there are,
    // and killing the burst does not stop it.
    tween::DelayedCall(this, 0.5f, [] { AudioManager::Instance()->PlaySound(SoundName::ClothDecreaseSound); });
    for (size_t index = 0; index < icons.size(); ++index) {
        const Ref<Node> icon = icons[index];
        if (index > 0) burst.AppendInterval(rewardPerIconDelay);
        const Ref<ui::CanvasGroup> group = kit::Widget(*icon);
        // The fade starts 0.05 s after the rise and lasts nine tenths of it: with a flight of 0.5
        // s it ends at 0.5 s, together with the rise.
        burst.Append(tween::LocalMove(icon, Axis::Y, rewardRiseY, rewardFlightDuration).Eased(Ease::OutQuad))
            .Join(tween::Fade(group, 0, 0.9f * rewardFlightDuration).Eased(Ease::InQuad).Delayed(0.05f))
            .AppendCallback([icon] {
                if (icon) icon->Destroy();
            });
    }
    return burst;
}

Tween EndlessStitchCardView::PlayRemove(float seconds) {
    // Only shrinks and fades the card; hiding or destroying the node is left to the caller.
    return tween::Sequence(this)
        .Append(tween::Scale(node, node.LocalScale() * 0.6f, seconds).Eased(Ease::InQuad))
        .Join(tween::Fade(canvasGroup, 0, seconds).Eased(Ease::InQuad));
}

// The lock.

void EndlessStitchCardView::InitLockForNonFront() {
    // Has to come before the sprite is set, because the reset puts back the sprite recorded at the
    // last flight and would overwrite lockSprite.
    ResetLockTransform();
    lockImage->SetActive(true);
    lockImage->Get<ui::Image>()->sprite = lockSprite;
}

void EndlessStitchCardView::InitLockForFrontHidden() {
    lockImage->SetActive(false);
}

void EndlessStitchCardView::PlayFrontUnlockSequence(const Ref<Node>& overlayRoot) {
    // The lock must still be in its place in the card, as Play records that place to return it
    // there, hidden, after the leap.
    _lock.Play(*this, lockImage, overlayRoot,
               {.delay = unlockDelay,
                .jumpDuration = lockJumpDuration,
                .jumps = lockJumpNumJumps,
                .revsPerSecond = lockSpinRevsPerSec},
               LockLanding, unlockedSprite);
}

void EndlessStitchCardView::ResetLockTransform() {
    _lock.Reset();
}

}  // namespace vintral

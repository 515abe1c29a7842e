/*
 * Builds one reward cell in two stages, an empty cell at scale zero and then a good's icon inside
 * it, and makes twins of that icon for flights on an overlay. Create comes first, because Build
 * fills the container that Create makes. The glow and the overlay copies work from the icon that
 * Build stores.
 */
#include "game/economy/rewards/RewardItemView.h"

#include "engine/ui/Effects.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<RewardItemView> RewardItemView::Create(Node& parent) {
    const kit::Widget cell = kit::Box(parent, Vec2(CellSize), "rewardItem").Scaled(0);
    return AssembleOn<RewardItemView>(cell, [&](RewardItemView& self, Node&) {
        kit::Rays(cell, CellSize * 1.45f, kit::Reward.WithAlpha(0.45f)).At(0, 20);
        self.iconContainer = kit::Group(cell, "iconContainer");
    });
}

bool RewardItemView::Build(const RewardModel& reward, bool glowEnabled) {
    iconContainer->DestroyChildren();
    GoodType = reward.GoodType;
    Amount = reward.Amount;
    _iconInstance = GoodPrefabManagerSO::AddGoodIcon(
        *iconContainer, {reward.GoodType, reward.Amount, reward.CoinEquivalent}, GoodPrefabManagerSO::IconSize, true);
    if (!_iconInstance) return false;
    _glowEffect = _iconInstance->GetInChildren<ui::Glow>(Inactive::Include);
    ShowEffect(glowEnabled);
    return true;
}

Ref<Node> RewardItemView::CreateOverlayCopy(Ref<Node> overlayRoot) const {
    const Ref<Node> copy = CreateOverlayCopy(_iconInstance, overlayRoot);
    // A screen scales its grid to suit the number of goods.
    if (copy) copy->SetLocalScale(node.Parent()->LocalScale());
    return copy;
}

Ref<Node> RewardItemView::CreateOverlayCopy(Ref<Node> icon, Ref<Node> overlayRoot) {
    // An unset icon, as after a failed Build, gives an empty handle instead of a copy.
    if (!icon || !overlayRoot || !ui::RectTransform::On(*icon)) return {};
    Node& copy = icon->Copy(*overlayRoot);
    ui::RectOf(copy).SetAnchor(ui::Center).SetPivot(ui::Center);
    // The copy has another parent, so it takes its place from the icon itself. Its scale goes back
    // to 1 here, and the member overload then applies the grid's scale.
    copy.SetLocalScale(1).SetPosition(icon->Position()).SetRotation(icon->Rotation());
    return copy;
}

void RewardItemView::ShowEffect(bool show) {
    if (_glowEffect) _glowEffect->SetEnabled(show);
}

void RewardItemView::Vanish() {
    // The node stays active, so a copy of the icon can still be taken after this.
    node.SetLocalScale(0);
    ShowEffect(false);
}

}  // namespace vintral

/*
 * Shows the coin balance, follows its change event and slides between a hidden and a shown height.
 * OnCreate uses the button and plus sign that Build's callback stores, so the callback has to run
 * first. For flying coins, a caller first lowers the number without touching the balance, then
 * counts it up again.
 */
#include "game/menus/widgets/CoinBar.h"

#include "engine/core/Saturating.h"
#include "game/economy/currencies/Inventory.h"
#include "game/kit/ButtonEffects.h"
#include "game/kit/Kit.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/widgets/CoinAnimate.h"

namespace vintral {

Ref<CoinBar> CoinBar::Build(Node& parent, Environment environment, bool interactable) {
    const kit::Widget pill = kit::Pill(parent, {}, "coin", {interactable ? 290 : 260, 96}).Named("coinBar");
    return AssembleOn<CoinBar>(pill, [&](CoinBar& self, Node&) {
        self.interactable = interactable;
        self.coinsText = pill["label"].Fill({84, 0, interactable ? 52.0f : 24.0f, 0});
        self.coinIcon = pill["icon"];
        // Negative insets stretch the tap area beyond the pill, by 40 and 10.
        const kit::Widget button = kit::TapArea(pill, "buyButton").Fill({-40, -10});
        self.buyButton = button;
        self.plusIconObject =
            kit::PlusButton(button, "plusIconObject").At(ui::Right, {-42, 0}).OnClick(self, &CoinBar::OpenShop);
        ButtonEffects& press = *button->Get<ButtonEffects>();
        press.scaleTarget = self.coinIcon;
        press.includeScale = true;
        self.coinAnimate = CoinAnimate::Build(*self.coinIcon);
        if (environment) AddGoodTargets(self.coinIcon, *environment, GoodType::Coin1, GoodType::Coin6, self.coinsText);
    });
}

Ref<CoinBar> CoinBar::BuildInLevelCorner(Node& parent, Environment environment) {
    const Ref<CoinBar> bar = Build(parent, environment, false);
    bar->PlaceAtTop(ui::TopLeft, 190, -110);
    return bar;
}

void CoinBar::PlaceAtTop(Vec2 anchor, float x, float shownY) {
    openYValue = shownY;
    // The bar waits at closeYValue. In the level corner it starts at 115 and Open brings it down
    // to -110, a way of 225.
    kit::Widget(node).At(anchor, {x, closeYValue}).Hidden();
}

void CoinBar::OnCreate() {
    // OnDisable leaves this subscription in place, unlike the one that OnEnable makes.
    Inventory::Coin.OnChanged.Subscribe(this, &CoinBar::SetText);
    // The argument is ignored: SetText reads the balance itself, so this does not show 0.
    SetText(0);
    buyButton->interactable = interactable;
    plusIconObject->SetActive(interactable);
    buyButton->onClick.Subscribe(this, &CoinBar::OpenShop);
}

void CoinBar::OnEnable() {
    Inventory::Coin.OnChanged.Subscribe(this, &CoinBar::SetCoinCountTextWithTween);
}

void CoinBar::OnDisable() {
    Inventory::Coin.OnChanged.Unsubscribe(this, &CoinBar::SetCoinCountTextWithTween);
}

void CoinBar::SetText(int /*value*/) {
    coinsText->SetNumber(Inventory::Coin.Value());
}

void CoinBar::SetCoinCountTextWithTween(int value) {
    coinsText->SetNumber(value);
}

void CoinBar::OpenShop() {
    // Where there is no bottom menu, the tap does nothing.
    if (const auto tabs = BottomMenu::Instance()) tabs->ShopPressed(0, "ui_button");
}

void CoinBar::Open() {
    // A Close still under way would otherwise go on to switch the reopened bar off when it
    // completes.
    _openTween.Kill();
    node.SetActive(!UserInterface::IsHudHiddenForFootage());
    _openTween = SlideY(node, openYValue, 1);
}

void CoinBar::ShowAtOnce() {
    ui::RectOf(node).SetAnchoredY(openYValue);
    node.SetActive(true);
}

void CoinBar::Close() {
    _openTween.Kill();
    _openTween =
        tween::AnchoredY(node, closeYValue, 0.25f).Eased(Ease::InOutSine).OnComplete([this] { node.SetActive(false); });
}

void CoinBar::DecreaseCoinsTextForCoinAnimate(int earningValue) {
    // The balance is expected to include the earning already. With 500 coins and an earning of 80
    // it shows 420; with 50 coins it shows 0 rather than -30.
    coinsText->SetNumber(std::max(SaturatingSubtract(Inventory::Coin.Value(), earningValue), 0));
}

void CoinBar::DropCoin() {
    coinAnimate->Move();
}

void CoinBar::TweenCoinsText(int amount, float duration) {
    // Starts from the label, not the balance: from 420, an amount of 80 counts to 500. The label
    // has to hold plain digits, as std::stoi throws on text that is no number.
    const int shown = std::stoi(coinsText->GetText());
    tween::Int(this, shown, shown + amount, duration, [this](int value) { coinsText->SetNumber(value); });
}

}  // namespace vintral

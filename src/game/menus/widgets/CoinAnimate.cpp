/*
 * Animates one coin in two stages: Move swells it while it rises to the height of its origin, then
 * Land carries it sideways, shrinks it and fades it out.
 */
#include "game/menus/widgets/CoinAnimate.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"

namespace vintral {

namespace {

constexpr Vec2 LandingPlace{-79, -1.6f};

}  // namespace

Ref<CoinAnimate> CoinAnimate::Build(Node& target) {
    // The origin is shifted by the opposite of LandingPlace, so the landing falls on the target's
    // centre: (79, 1.6) plus (-79, -1.6) is (0, 0).
    const kit::Widget origin = kit::Box(target, {}, "coinAnimate").At(ui::Center, -LandingPlace).Hidden();
    return AssembleOn<CoinAnimate>(origin, [](CoinAnimate& self, Node& root) {
        self.coinImage = kit::Icon(root, "coin", 110).At(0, -260).Scaled(0);
    });
}

void CoinAnimate::Move() {
    HapticManager::Instance()->PlaySoft();
    node.SetActive(true);
    tween::Scale(coinImage, 2, 1).Eased(Ease::InOutBack, 1);
    tween::AnchoredY(coinImage, 0, 1).Eased(Ease::InOutBack, 1).OnComplete([this] { Land(); });
}

void CoinAnimate::Land() {
    // The slide ends, with its haptic, at 0.5 s; shrinking takes 0.6 s and fading another 0.1 s.
    tween::Anchored(coinImage, LandingPlace, 0.5f).Eased(Ease::InOutSine).OnComplete([] {
        HapticManager::Instance()->PlayLight();
    });
    tween::Sequence(this)
        .Append(tween::Scale(coinImage, 0.8056735f, 0.6f).Eased(Ease::InOutBack, 0.7f))
        .Append(tween::Fade(coinImage, 0, 0.1f));
}

void CoinAnimate::SetRwCoin() {
    node.SetLocalScale(0.9554242f);
    ui::RectOf(coinImage).SetAnchored({-75.50002f, -37.1f});
}

}  // namespace vintral

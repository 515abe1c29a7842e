/*
 * Wires the pass's screens, popups, home button and reward fly-outs into a scene. Most of it is
 * handing builder callbacks to the factory, the fly-out animator and the expiry notifier, which
 * create their views later under a parent they choose. The notifier must already be under the
 * root, as InstallPass arranges by adding it first. The factory is also captured by the notifier,
 * so that it can show a pending season start.
 */
#include "game/pass/InstallPassScreens.h"

#include "game/kit/Kit.h"
#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/pass/animation/RewardFlyoutAnimator.h"
#include "game/pass/button/BattlePassButtonSpawner.h"
#include "game/pass/popups/BattlePassOverPopup.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/popups/BattlePassStartedPopup.h"
#include "game/pass/popups/BonusBankClaimPopup.h"
#include "game/pass/popups/TutorialUnmaskedGraphic.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"
#include "game/pass/screen/BattlePassUIFactory.h"
#include "game/pass/screen/BattlePassUIManager.h"

namespace vintral {
namespace {

// How far to the left of the button the tutorial's arrow stands.
constexpr float ArrowBeside = 190;

}  // namespace

void InstallPassScreens(Node& root) {
    const Ref<UserInterface> ui = UserInterface::Instance();
    // Without the user interface there is no menu to hold the button, so nothing of the pass's
    // screens is installed.
    if (!ui) return;

    auto& factory = root.AddChild("BattlePassUIFactory").Add<BattlePassUIFactory>();
    factory.parentUIContainer = kit::LayerRoot(kit::Layer::Screens);
    // The pass's screen, with the tutorial of its first claim, holds back the landing's masks while it shows.
    factory.battlePassUIPrefab = [](Node& parent) {
        const Ref<BattlePassUIManager> screen = BattlePassUIManager::Build(parent);
        return screen;
    };
    factory.battlePassOfferPopupPrefab = [](Node& parent) { return BattlePassPremiumOfferPopup::Build(parent); };
    factory.battlePassStartedPopupPrefab = [](Node& parent) { return BattlePassStartedPopup::Build(parent); };
    // The pass's button heads the right column under the top bar's corner, so the arrow points at it from its left
    // rather than from above, where it would cover the corner's button.
    factory.battlePassButtonTutorialMask = [](Node& parent) {
        const Ref<TutorialUnmaskedGraphic> mask = TutorialUnmaskedGraphic::Build(parent);
        // Negative x moves the arrow to the left, and the zero turn below sets its angle to suit
        // that side.
        mask->arrowOffset = {-ArrowBeside, 0, 0};
        kit::Widget(*mask->arrow).Turned(0);
        return mask;
    };

    MainMenu& menu = *ui->GetMainMenu();
    // The button is built under the menu's own column parent first, then given its place in the
    // column.
    menu.AddColumnButton(ColumnPlace::BattlePass, BattlePassButtonSpawner::Build(menu.ColumnButtonParent()));

    auto& flyouts = root.AddChild("RewardFlyoutAnimator").Add<RewardFlyoutAnimator>();
    // Both fields are needed before the animator's OnStart, which makes no pool if either is
    // missing.
    flyouts._canvasRect = kit::LayerRoot(kit::Layer::FlyIns);
    flyouts._flyoutPrefab = [](Node& parent) { return RewardFlyout::Build(parent); };

    // Inactive nodes are searched too, so a notifier that is switched off still gets its
    // templates.
    if (const Ref<BattlePassExpiryNotifier> notifier =
            root.GetInChildren<BattlePassExpiryNotifier>(Inactive::Include)) {
        // The continue action is moved into the popup, which is initialised before its node goes
        // back to the notifier.
        notifier->passOverPopupTemplate = [](Node& parent, const BattlePassPtr& pass, Action onContinue) -> Ref<Node> {
            const Ref<BattlePassOverPopup> popup = BattlePassOverPopup::Build(parent);
            popup->Initialize(pass, std::move(onContinue));
            return popup->node;
        };
        notifier->bonusBankPopupTemplate = [](Node& parent, const BattlePassPtr& pass) -> Ref<Node> {
            const Ref<BonusBankClaimPopup> popup = BonusBankClaimPopup::Build(parent);
            popup->Initialize(pass);
            return popup->node;
        };
        // The factory is held as a Ref and checked on each call, since the notifier may ask after
        // it has gone. An empty result means that no season start popup was shown.
        notifier->showPendingSeasonStart = [factory = Ref<BattlePassUIFactory>(factory)]() -> Ref<Node> {
            if (!factory) return {};
            const Ref<BattlePassStartedPopup> popup = factory->ShowPendingSeasonStartPopup();
            return popup ? Ref<Node>(popup->node) : Ref<Node>();
        };
    }
}

}  // namespace vintral

#include "game/economy/rewards/RewardUIManager.h"
#include "game/kit/OverlayMark.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/button/BattlePassButtonSpawner.h"
#include "game/pass/button/BattlePassButtonUI.h"
#include "game/pass/landing/BattlePassLandingSteps.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/popups/BattlePassStartedPopup.h"
#include "game/pass/popups/TutorialUnmaskedGraphic.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/BattlePassUIFactory.h"

// The steps that go through the pass's button and its screens.

namespace vintral {
namespace {

using Reason = BattlePassManager::ForcePopupReason;

/// A mask or a screen that has not come up by then never will: the landing goes on, and the request is spent.
constexpr float MaskAppearTimeout = 3;

Ref<BattlePassButtonSpawner> Buttons(const MainMenuLandingContext& context) {
    const Ref<BattlePassButtonSpawner> buttons = context.BattlePassButtons;
    return buttons && buttons->IsActiveAndEnabled() ? buttons : Ref<BattlePassButtonSpawner>();
}

Ref<BattlePassUIFactory> Factory(const MainMenuLandingContext& context) {
    const Ref<BattlePassButtonSpawner> buttons = context.BattlePassButtons;
    return buttons ? buttons->GetUIFactory() : Ref<BattlePassUIFactory>();
}

bool IsScreenOpen(const Ref<BattlePassUIFactory>& factory) {
    return factory && factory->IsAnyBattlePassUIOpen();
}

template <class T>
bool IsShown(const Ref<T>& part) {
    return part && part->node.IsActive();
}

/// Remembers the first reward that the pass grants.
class ClaimLatch final : public Object {
public:
    ClaimLatch() {
        BattlePassRewardService::OnRewardClaimed.Subscribe(
            this, [this](const std::string&, const Ref<Node>&, const RewardData&, float) { claimed = true; });
    }
    bool claimed = false;
};

Routine WaitForRewardScreen() {
    const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
    if (!rewards || !rewards->IsAnyOpen()) co_return;
    const landing::Latch closed(rewards->OnClosed);
    co_await closed;
}

Routine OfferPremium(Ref<BattlePassUIFactory> factory) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!manager) co_return;
    const auto& passes = manager->ActiveBattlePasses();
    const auto found =
        std::ranges::find_if(passes, [](const auto& pass) { return pass->IsActive() && !pass->IsPremium; });
    if (found == passes.end()) co_return;
    const std::string passId = (*found)->Id;
    const BattlePassPtr pass = *found;
    co_await Seconds(landing::OpenDelay);
    if (!factory) co_return;
    const Ref<BattlePassPremiumOfferPopup> popup = factory->CreateBattlePassOfferPopup();
    if (!popup) co_return;
    popup->Initialize(pass, [passId] {
        if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) {
            manager->PurchasePremium(passId, std::string(BattlePassManager::PremiumPopupSource));
        }
    });
    co_await While([&popup] { return IsShown(popup); });
}

}  // namespace

bool BattlePassLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<BattlePassButtonSpawner> buttons = Buttons(context);
    return buttons && buttons->HasLandingAnimToPlay();
}

Routine BattlePassLandingAnimStep::Execute(MainMenuLandingContext& context) {
    const Ref<BattlePassButtonSpawner> buttons = Buttons(context);
    if (buttons) co_await buttons->PlayLandingAnimRoutine(landing::AnimationDelay);
}

void BattlePassLandingAnimStep::Cancel(MainMenuLandingContext& context) {
    if (const Ref<BattlePassButtonSpawner> buttons = Buttons(context)) buttons->CancelLandingAnimWait();
}

bool BattlePassLandingJumpWaitStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<BattlePassButtonSpawner> buttons = Buttons(context);
    return buttons && buttons->HasLandingAnimToPlay() && buttons->HasLandingAnimStarted();
}

Routine BattlePassLandingJumpWaitStep::Execute(MainMenuLandingContext& context) {
    const Ref<BattlePassButtonSpawner> buttons = Buttons(context);
    if (!buttons || buttons->IsLandingJumpCompleted()) co_return;
    const landing::Latch landed(buttons->OnLandingLastJumpCompleted);
    co_await Until([&] { return landed.IsSet() || !buttons || buttons->IsLandingJumpCompleted(); });
}

bool BattlePassTutorialMaskStep::IsEligible(const MainMenuLandingContext& context) const {
    // Over a tab's page the pass's button could not be tapped: the first unlock waits for a landing at home.
    return *BattlePassManager::ForcePopupForNextLanding == Reason::FirstUnlock && Factory(context) &&
           landing::IsHomeInFront();
}

Routine BattlePassTutorialMaskStep::Execute(MainMenuLandingContext& context) {
    const Ref<BattlePassUIFactory> factory = Factory(context);
    if (!factory) co_return;
    co_await Seconds(landing::OpenDelay);
    // The player may have gone to a tab's page during the pause, as from the coin bar over an earlier popup: the
    // first unlock then waits for the next landing at home.
    if (!factory || !landing::IsHomeInFront()) co_return;
    if (BattlePassManager::ConsumeAutoPopupForNextLanding() != Reason::FirstUnlock) co_return;
    factory->CreateBpTutorialMaskIfPending();
    // The mask may come up a little later, once the button has been made; waiting longer would hold the menu.
    for (float elapsed = 0; !factory->ActiveButtonTutorialMask && elapsed < MaskAppearTimeout;
         elapsed += Time::Delta()) {
        co_await NextStep();
        if (!factory) co_return;
    }
    if (!factory->ActiveButtonTutorialMask) co_return;
    // Until the pass's button has been made the mask stands unseen over every button, and a pass that has ended
    // meanwhile makes none.
    co_await landing::WaitAtMost(MaskAppearTimeout,
                                 [&factory] { return !factory || IsShown(factory->battlePassButtonUI); });
    if (!factory) co_return;
    if (!IsShown(factory->battlePassButtonUI)) {
        factory->DropButtonTutorialMask();
        co_return;
    }
    // The mask lies over the menus until the pass's button is tapped through its hole: that button is its way out.
    factory->ActiveButtonTutorialMask->node.AddChild("BattlePassButtons")
        .Add<kit::OverlayMark>("buttons/battlePassButton");
    const landing::BlockerLift lift(context);
    co_await While([&factory] { return factory && IsShown(factory->ActiveButtonTutorialMask); });
    // The button's tap opens the screen as it takes the mask away; a mask gone any other way, or a tap on a pass that
    // has just ended, opens none.
    co_await landing::WaitAtMost(MaskAppearTimeout, [&factory] { return IsScreenOpen(factory); });
    if (!IsScreenOpen(factory)) co_return;
    const ClaimLatch claim;
    co_await While([&] { return !claim.claimed && IsScreenOpen(factory); });
    if (claim.claimed) co_await OfferPremium(factory);
    co_await While([&factory] { return IsScreenOpen(factory); });
    co_await WaitForRewardScreen();
}

bool BattlePassSeasonStartStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<BattlePassUIFactory> factory = Factory(context);
    return factory && factory->HasPendingSeasonStart();
}

Routine BattlePassSeasonStartStep::Execute(MainMenuLandingContext& context) {
    const Ref<BattlePassUIFactory> factory = Factory(context);
    if (!factory) co_return;
    const Ref<BattlePassStartedPopup> popup = factory->ShowPendingSeasonStartPopup();
    co_await While([&popup] { return IsShown(popup); });
}

bool BattlePassForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    return *BattlePassManager::ForcePopupForNextLanding == Reason::ForceShow && Factory(context);
}

Routine BattlePassForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    const Ref<BattlePassUIFactory> factory = Factory(context);
    if (!factory || BattlePassManager::ConsumeAutoPopupForNextLanding() != Reason::ForceShow) co_return;
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    const BattlePassPtr pass = manager ? manager->FirstActivePass() : nullptr;
    if (!pass) co_return;
    co_await Seconds(landing::OpenDelay);
    if (!factory) co_return;
    factory->CreateUIFor(pass);
    // A screen that the factory could not make, or for a pass gone meanwhile, would hold the menu until the time-out.
    co_await landing::WaitAtMost(MaskAppearTimeout, [&factory] { return IsScreenOpen(factory); });
    co_await While([&factory] { return IsScreenOpen(factory); });
}

}  // namespace vintral

/*
 * Connects the pass manager to the shared hooks through which levels, the shop, the landing and
 * the fail popups reach it. JoinPlaces hands each hook the manager and a callback, so those places
 * can ask about a pass without calling the manager by name. The shop's callbacks start from a
 * product id and look the pass up afresh on each call, so they hold no pass between calls. The
 * landing and rescue hooks get factories instead, which build their step or card on request.
 */
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/BattlePassRescueCard.h"
#include "game/pass/landing/BattlePassLandingSteps.h"

// Where the season pass joins the rest of the game: a won level's points, the shop's pass card, the pass's card on
// the fail popups and the purchases that the store finishes late.

namespace vintral {
namespace {

/// The card's title, which its layout names "title".
void WriteCardName(BattlePassBundleItem& card, const std::string& name) {
    // Both lookups are guarded, so a layout without a "title" node, or with one that carries no
    // text, keeps its card as it is.
    if (const Ref<Node> title = card.node.Find("title")) {
        if (const Ref<ui::Text> text = title->Get<ui::Text>()) text->SetText(name);
    }
}

}  // namespace

void BattlePassManager::JoinPlaces() {
    // Points depend on the difficulty of the level being played. With no level manager the
    // difficulty counts as 0, so the win still goes through AddXp.
    LevelWinPoints.Join("BattlePassManager.AddXp", *this, [this] {
        const Ref<LevelManager> level = LevelManager::Instance();
        AddXp(WinPoints(level ? level->currentDifficultyId : 0));
    });
    LatePurchaseRescue.Join("BattlePassManager.RescuePurchase", *this,
                            [this](const std::string& productId) { return RescuePurchase(productId); });
    // A pass that is unknown, not yet unlocked or no longer active gives None, even if its premium
    // was bought. Only after those checks does IsPremium choose between Bought and OnSale.
    ShopPassPremium.Join("BattlePassManager", *this, [this](const std::string& productId) {
        const BattlePassPtr pass = GetPassByProductId(productId);
        if (!pass || !HasUnlockedBattlepass() || !pass->IsActive()) return PassPremium::None;
        return pass->IsPremium ? PassPremium::Bought : PassPremium::OnSale;
    });
    BattlePassCardDressed.Join("BattlePassManager", *this,
                               [this](BattlePassBundleItem& card, const std::string& productId) {
                                   if (const BattlePassPtr pass = GetPassByProductId(productId))
                                       WriteCardName(card, pass->DisplayName());
                               });
    // Unlike the premium state above, an id that matches no pass falls back to the first active
    // one. With no active pass either, the answer is nullopt rather than a zero time.
    BattlePassTimeLeft.Join("BattlePassManager", *this, [this](const std::string& productId) {
        BattlePassPtr pass = GetPassByProductId(productId);
        if (!pass) pass = FirstActivePass();
        return pass ? pass->TimeLeft() : std::nullopt;
    });
    BattlePassPremiumBought.Join("BattlePassManager", *this,
                                 [this](const std::string& productId, const std::string& source, CardLocation) {
                                     PurchasePremiumByProductId(productId, source);
                                 });
    LandingStepOrder.Join("BattlePassLandingAnimStep", *this,
                          [] { return std::make_unique<BattlePassLandingAnimStep>(); });
    LandingStepOrder.Join("BattlePassLandingJumpWaitStep", *this,
                          [] { return std::make_unique<BattlePassLandingJumpWaitStep>(); });
    LandingStepOrder.Join("BattlePassTutorialMaskStep", *this,
                          [] { return std::make_unique<BattlePassTutorialMaskStep>(); });
    LandingStepOrder.Join("BattlePassSeasonEndStep", *this, [] { return std::make_unique<BattlePassSeasonEndStep>(); });
    LandingStepOrder.Join("BattlePassSeasonStartStep", *this,
                          [] { return std::make_unique<BattlePassSeasonStartStep>(); });
    LandingStepOrder.Join("BattlePassForcePopupShowStep", *this,
                          [] { return std::make_unique<BattlePassForcePopupShowStep>(); });
    // The callback captures nothing: the card asks the shop for its pass when it is about to be
    // offered.
    RescueCards.Join("BattlePassManager", *this,
                     [](const RescueCardPages& pages) { return BattlePassRescueCard::Build(pages); });
}

}  // namespace vintral

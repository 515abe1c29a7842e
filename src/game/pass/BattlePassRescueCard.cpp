/*
 * Puts the shop's pass card on a page of a fail popup's slider. Build makes and scales the shop
 * card and adds this component to the same node. IsOffered later decides whether the card is shown
 * and, if so, fills it with the active pass.
 */
#include "game/pass/BattlePassRescueCard.h"

#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/kit/Ui.h"

namespace vintral {

Ref<RescueCard> BattlePassRescueCard::Build(const RescueCardPages& pages) {
    CardLocation location = CardLocation::None;
    switch (pages.host) {
        case RescueCardHost::OutOfSpace: location = CardLocation::OutOfSpacePopUp; break;
        case RescueCardHost::OutOfLives: location = CardLocation::OutOfLivesPopUp; break;
        case RescueCardHost::AreYouSureFailure: return {};
    }
    const Ref<BattlePassBundleItem> item = BattlePassBundleItem::Build(pages.pass, location);
    // The shop's card, drawn smaller to fit the slider's page.
    const Vec2 page = ui::RectOf(pages.pass).Size();
    const Vec2 size = ui::RectOf(item->node).Size();
    // The smaller ratio wins and 1 caps it, so a card is shrunk but never enlarged. A card of 800
    // by 500 on a page of 600 by 400 gives 0.75 and 0.8, so it is drawn at 0.75. The size check
    // avoids dividing by zero.
    if (size.x > 0 && size.y > 0) item->node.SetLocalScale(std::min({1.0f, page.x / size.x, page.y / size.y}));
    BattlePassRescueCard& card = item->node.Add<BattlePassRescueCard>();
    card.item = item;
    return Ref<RescueCard>(&card);
}

// This is more than a question: a true answer also fills the card through Init.
// BattlePassRemoteControl runs before the two checks, so they see the state it leaves behind.
bool BattlePassRescueCard::IsOffered() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return false;
    shop->BattlePassRemoteControl();
    if (!shop->GetIsActiveInBattlePassShop() || shop->GetBpIsPremiumPurchased()) return false;
    item->Init(shop->GetActiveBattlePass());
    return true;
}

void BattlePassRescueCard::SetExtraInfoTagText(const std::string& first, const std::string& second) {
    item->SetExtraInfoTagText(first, second);
}

}  // namespace vintral

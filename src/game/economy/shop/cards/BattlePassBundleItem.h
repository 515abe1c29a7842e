#pragma once

#include "engine/core/TimeSpan.h"
#include "game/economy/shop/cards/ShopCard.h"

namespace vintral {

enum class CardLocation { None, Shop, OutOfLivesPopUp, OutOfSpacePopUp, DailyOutOfSpacePopUp };

/// The card that sells a season pass's premium tier, in the shop and under the popups that a lost level opens.
class BattlePassBundleItem final : public ShopCard {
public:
    static Ref<BattlePassBundleItem> Build(Node& parent, CardLocation location);

    void Init(const std::string& premiumProductId);
    void BuyProduct() override;
    /// An empty text hides its tag.
    void SetExtraInfoTagText(const std::string& text1, const std::string& text2);
    static std::string TimeLeftText(TimeSpan left);

    Event<> OnProductPurchased;

private:
    void OnEnable() override;
    void ApplyPrice();
    Routine RunTimer();
    std::optional<TimeSpan> TimeLeft() const;
    std::string Source() const;
    void OnPurchased();

    CardLocation cardLocation = CardLocation::None;
    Ref<ui::Text> battlePassNameText;
    Ref<ui::Text> timerText;
    std::array<Ref<ui::Text>, 2> extraInfoTagText;
    std::string _premiumProductId;
};

}  // namespace vintral

#pragma once

#include <array>
#include <optional>

#include "game/economy/purchasing/ShopProduct.h"
#include "game/menus/fail/FailPlaces.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The rescue bundle's card on the slider of a stuck player's popup: its goods, title, tags and price, and the
/// purchase, which writes its rescue record before the store's sheet opens.
class BundleOfferView final : public RescueCard {
public:
    enum class CardLocation { None = 0, OutOfLivesPopUp = 1, OutOfSpacePopUp = 2 };

    static Ref<BundleOfferView> Build(Node& page, RescueCardHost host);

    bool IsOffered() override;
    void SetExtraInfoTagText(const std::string& first, const std::string& second) override;
    void BuyProduct();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitUI();
    void SpinLoadingCircle(bool isSpinning);
    void DynamicallyCreateGoodsSection();
    void AddToCoinIcon(int amount);
    void SetupDiscountAndPriceUI();
    void DeactivateBuyBtn();
    std::string Source() const;
    void OnBought(const ShopProduct& product, const std::string& source);

    Ref<Node> circleLoadingImg;
    Ref<Node> rewardDisplaySection;
    Ref<Node> coinDisplaySection;
    Ref<ui::Button> buyBtn;
    Ref<ui::CanvasGroup> buyGroup;
    Ref<ui::Text> bundleTitle;
    Ref<ui::Text> textOnBuyBtn;
    Ref<ui::Text> infoTagText;
    std::array<Ref<ui::Text>, 2> extraInfoTagText;
    CardLocation cardLocation = CardLocation::None;

    std::optional<ShopProduct> _product;
    Ref<ui::Text> _coinIconText;
    Tween _circleLoadingTween;
    Tween _buyFade;
    bool _isInitialized = false;
};

}  // namespace vintral

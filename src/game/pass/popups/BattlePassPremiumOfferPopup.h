#pragma once

#include <memory>

#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class IBattlePass;

/// Sells a pass's premium track. The store's purchase goes through the purchasing manager; the caller's action
/// grants the premium once it has succeeded.
class BattlePassPremiumOfferPopup final : public Component {
public:
    static Ref<BattlePassPremiumOfferPopup> Build(Node& parent);

    void Initialize(const std::shared_ptr<IBattlePass>& bp, Action onPurchase);
    void SetupTheme(const IBattlePass& bp);
    void Open(Ref<ui::RectTransform> background);
    void Close();
    void PurchaseFailed(const std::string& premiumProductId, const std::string& failureReason);

    /// The plain look, for the Default theme.
    Ref<ui::RectTransform> backgroundV1;
    Ref<ui::Button> purchaseButtonV1;
    Ref<ui::Text> titleTextV1;
    Ref<ui::Text> priceTextV1;
    /// The themed look, for every other theme.
    Ref<ui::RectTransform> backgroundV2;
    Ref<ui::Button> purchaseButtonV2;
    Ref<ui::Text> titleTextV2;
    Ref<ui::Text> priceTextV2;
    Ref<ui::Image> backgroundV2Image, headerImage, rewardsImage, innerContainerImage, purchaseButtonImage;

private:
    void Buy();

    Ref<ui::RectTransform> _popupRectTransform;
    Ref<ui::CanvasGroup> _canvasGroup;
    std::shared_ptr<IBattlePass> _bp;
    Action _onPurchase;
    bool _closing = false;
};

}  // namespace vintral

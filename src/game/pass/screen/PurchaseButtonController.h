#pragma once

#include <memory>

#include "game/Game.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePassUIFactory;
class IBattlePass;

/// The pass screen's way to the premium track: "Activate" until it is owned, then a mark that it is.
class PurchaseButtonController final : public Component {
public:
    void Initialize(const std::shared_ptr<IBattlePass>& pass);
    void SetPurchasedVisuals();
    void Hide();

    Ref<ui::Button> activateButton;
    Ref<Node> activeButton;
    Ref<ui::Text> activateText;
    Ref<BattlePassUIFactory> uiFactory;

private:
    void OnCreate() override;
};

}  // namespace vintral

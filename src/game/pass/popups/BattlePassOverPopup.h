#pragma once

#include <memory>

#include "game/Game.h"
#include "game/pass/popups/IBattlePassView.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class IBattlePass;

/// The season of a pass is over; continuing leads on to what it left unclaimed.
class BattlePassOverPopup final : public Component, public IBattlePassView {
public:
    static Ref<BattlePassOverPopup> Build(Node& parent);

    void Initialize(const std::shared_ptr<IBattlePass>& bp, Action onContinue);
    void Show() override;
    void Hide() override;

    Ref<ui::Text> titleText;
    Ref<ui::Button> continueButton;
    Action onContinue;

private:
    void OnDestroy() override;
};

}  // namespace vintral

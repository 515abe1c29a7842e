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

/// A new season of the pass has begun.
class BattlePassStartedPopup final : public Component, public IBattlePassView {
public:
    static Ref<BattlePassStartedPopup> Build(Node& parent);

    void Initialize(const std::shared_ptr<IBattlePass>& bp);
    void Show() override;
    void Hide() override;

    Ref<ui::Text> titleText;
    Ref<ui::Button> continueButton;

private:
    void OnDestroy() override;
};

}  // namespace vintral

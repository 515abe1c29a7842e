#pragma once

#include <memory>

#include "game/Game.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
class IBattlePass;

/// The bonus bank's row at the foot of the ladder: the coins that points beyond the last tier have filled.
class BonusBankUI final : public Component {
public:
    static Ref<BonusBankUI> Build(Node& parent);

    void Initialize(const std::shared_ptr<IBattlePass>& pass);
    void ApplyTheme();
    void UpdateUI();

    Ref<Node> progressRoot;
    Ref<ui::Slider> coinBankFill;
    Ref<ui::Text> coinBankText;
    Ref<ui::Text> hintText;
    Ref<ui::Image> caseImage;

private:
    std::shared_ptr<BattlePass> currentPass;
};

/// Finds the bank's row among the ladder's rows and keeps it up to date.
class BonusBankController {
public:
    explicit BonusBankController(Ref<Node> parentContainer) : _parentContainer(parentContainer) {}

    void Initialize(const std::shared_ptr<BattlePass>& bp);
    void Refresh();

private:
    Ref<Node> _parentContainer;
    Ref<BonusBankUI> _bonusUI;
    std::shared_ptr<BattlePass> _bp;
};

}  // namespace vintral

#pragma once

#include <memory>

#include "game/Game.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
class IBattlePass;

/// The top of the pass screen: the pass's name, the time it has left, and the way to the next tier, or, once every
/// tier is reached, how far the points are from the next coins of the bonus bank.
class ProgressHeader final : public Component {
public:
    void Initialize(const std::shared_ptr<IBattlePass>& pass);
    void UpdateHeader();
    void UpdateTimer();

    Ref<ui::Text> titleText;
    Ref<ui::Text> timerText;
    Ref<Node> tierProgressRoot;
    Ref<ui::Slider> progressFill;
    Ref<ui::Text> xpText;
    Ref<ui::Text> currentTierText;
    Ref<Node> xpConversionRoot;
    Ref<ui::Slider> xpConversionFill;
    Ref<ui::Text> xpConversionText;
    Ref<ui::Text> xpConversionCoinText;

private:
    void OnUpdate() override;

    std::shared_ptr<BattlePass> currentPass;
    double _nextTimerUpdate = 0;
    bool _expiredLatched = false;
};

}  // namespace vintral

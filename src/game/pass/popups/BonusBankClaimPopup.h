#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"
#include "game/pass/popups/IBattlePassView.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
class RewardIcon;
struct RewardData;

/// The coins that the bonus bank saved over a premium season, paid as the season ends.
class BonusBankClaimPopup final : public Component, public IBattlePassView {
public:
    static Ref<BonusBankClaimPopup> Build(Node& parent);

    void Initialize(const std::shared_ptr<BattlePass>& bp);
    void Claim(const std::shared_ptr<BattlePass>& bp, const RewardData& reward);
    void ApplyTheme(const BattlePass& bp);
    void Animate();
    void Show() override;
    void Hide() override;

    Ref<ui::Button> claimButton;
    Ref<vintral::RewardIcon> rewardIcon;
    Ref<ui::Image> caseImage;
    std::vector<kit::InfoPanelAnimator> animators;

private:
    void OnDestroy() override;

    bool _isClaimed = false;
};

}  // namespace vintral

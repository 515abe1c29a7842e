#pragma once

#include <functional>
#include <memory>

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
struct BattlePassTier;
struct RewardData;

/// The bubble over a tier's reward that cannot be claimed: why not, or what a chest holds. The premium track's own
/// tier opens the premium offer instead.
class InfoBubbleUI final : public Component {
public:
    static Ref<InfoBubbleUI> Build(Node& parent);

    void Populate(const std::shared_ptr<BattlePass>& pass, const BattlePassTier& tier, bool isPremiumTap);
    void Show();
    void Hide();
    void ShowMessage(const std::string& message);

    Ref<Node> _chestContentsContainer;
    /// Shows one of a chest's contents under the container: its picture and amount.
    std::function<void(Node& parent, const RewardData& content)> _rewardIconPrefab;
    Ref<ui::Text> _messageText;

private:
    void OnCreate() override;

    Ref<ui::CanvasGroup> _canvasGroup;
};

}  // namespace vintral

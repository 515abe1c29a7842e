#pragma once

#include <memory>

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
struct BattlePassTier;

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
    Ref<ui::Text> _messageText;

private:
    void OnCreate() override;

    Ref<ui::CanvasGroup> _canvasGroup;
};

}  // namespace vintral

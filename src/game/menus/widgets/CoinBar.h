#pragma once

#include <optional>

#include "game/Game.h"
#include "game/menus/targets/TargetRegistryManager.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class CoinAnimate;

/// The coin balance at the top of a screen. It counts up as flying coins land.
class CoinBar final : public Component {
public:
    using Environment = std::optional<TargetRegistryEnvironmentType>;

    /// Coins fly to it in `environment`, if one is given. An `interactable` bar has a plus sign and opens the shop.
    static Ref<CoinBar> Build(Node& parent, Environment environment, bool interactable);
    /// Where the HUD has it, for the screens that show the balance over a level.
    static Ref<CoinBar> BuildInLevelCorner(Node& parent, Environment environment);
    /// Hides it above that place on the parent's top edge, from where Open slides it to `shownY`.
    void PlaceAtTop(Vec2 anchor, float x, float shownY);

    void Open();
    /// With no slide, for a bar that comes and goes with its screen.
    void ShowAtOnce();
    void Close();
    void OpenShop();
    /// Shows the balance without the coins that are about to fly in.
    void DecreaseCoinsTextForCoinAnimate(int earningValue);
    /// Counts on from the number that it shows.
    void TweenCoinsText(int amount, float duration);
    /// A large coin swells under the bar and drops onto its picture.
    void DropCoin();

    /// The picture of a coin at its left end.
    Ref<Node> coinIcon;
    float openYValue = -140;
    float closeYValue = 115;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetText(int value);
    void SetCoinCountTextWithTween(int value);

    Ref<ui::Text> coinsText;
    Ref<Node> plusIconObject;
    Ref<CoinAnimate> coinAnimate;
    Ref<ui::Button> buyButton;
    bool interactable = true;
    Tween _openTween;
};

}  // namespace vintral

/*
 * Holds the state of one card on the screen: its data, the slot it stands in, references to its
 * parts and the tweens running on them. Build makes the nodes and fills the references, and Bind
 * takes the card to show. Most animation methods return their tween, so the caller decides what
 * follows it. There are two chest panels, but a single field for the active one, so opening and
 * closing work on shared state.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/offers/common/LockFlight.h"
#include "game/offers/endless/EndlessStitchRemoteConfig.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class GridLayout;
class Text;
}  // namespace engine::ui

namespace vintral {

/// One card of the endless stitch's window: its goods or its chest, its button and its lock.
class EndlessStitchCardView final : public Component {
public:
    using Card = EndlessStitchRemoteConfig::Card;

    /// How the goods of a card with `forCount` of them are laid out.
    struct GoodsGridPreset {
        int forCount = 2;
        int constraintCount = 3;
        Vec2 cellSize{160, 160};
        // A preset that leaves a field out gets the default given here: the layout's preset for
        // one good names no spacing, so it keeps 10 by 10.
        Vec2 spacing{10, 10};
        float paddingLeft = 0;
        float paddingRight = 0;
        float paddingTop = 0;
        float paddingBottom = 0;
        Vec2 childAlignment = ui::Center;
    };

    static Ref<EndlessStitchCardView> Build(Node& parent);

    void Bind(const Card& card);
    const Card& GetData() const { return _data; }
    Ref<ui::Button> ActionButton() const { return actionButton; }
    /// The card's rectangle, which the popup places on its slots.
    ui::RectTransform& RootRect() const { return ui::RectOf(node); }
    void SetSlotIndex(int index) { _slotIndex = index; }
    int SlotIndex() const { return _slotIndex; }
    bool IsAnyPanelOpen() const;
    void SetInteractable(bool isOn);
    void OnChestClicked();
    void AutoPreviewChestPanel();
    void ClosePanels();
    Tween ClosePanelAnimated(float seconds);
    Tween PlayButtonShrink(float seconds);
    Tween ShowTick(float seconds);
    Tween PlayRewardFeedback(float punch, float seconds);
    Tween PlayRewardIconsBurst();
    Tween PlayRemove(float seconds);
    void InitLockForNonFront();
    void InitLockForFrontHidden();
    /// The lock leaps off the card, above the others.
    void PlayFrontUnlockSequence(const Ref<Node>& overlayRoot);
    void ResetLockTransform();
    // In the popup's three columns, slots 0 and 3 stand on the left and slot 4 in the middle of
    // the lower row. Slots 1, 2 and 5 give false, and so does -1, the index before SetSlotIndex is
    // called.
    static bool IsLeftBySlotIndex(int index) { return index == 0 || index == 3 || index == 4; }

    Event<bool> OnPanelOpenStateChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RefreshIapPriceIfNeeded();
    void ApplyGoodsGridLayout(int count);
    void FillGoods(Node& parent, float iconSize, std::string_view fallbackName) const;
    void OpenPanelAnimated(bool left, float openSeconds, float autoCloseSeconds);

    // Build sets the references and sprites from here to unlockedSprite, and the grid presets. The
    // numbers after the presets keep their defaults.
    Ref<Node> chestRoot;
    Ref<Node> chestImage;
    Ref<Node> goodsContainer;
    Ref<ui::GridLayout> goodsGrid;
    Ref<Node> tickRoot;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Button> chestButton;
    Ref<Node> chestPanelLeftRoot;
    Ref<Node> chestPanelLeftContent;
    Ref<Node> chestPanelRightRoot;
    Ref<Node> chestPanelRightContent;
    Ref<ui::Button> actionButton;
    Ref<ui::Text> actionLabel;
    Ref<Node> rewardFxAnchor;
    Ref<Node> lockImage;
    Sprite lockSprite;
    Sprite unlockedSprite;

    std::vector<GoodsGridPreset> perCountGridPresets;
    float rewardIconSpacing = 100;
    float rewardRiseY = 72;
    float rewardPopScale = 1.05f;
    float rewardPerIconDelay = 0.06f;
    float rewardFlightDuration = 0.35f;
    float unlockDelay = 0.15f;
    float lockJumpDuration = 0.55f;
    int lockJumpNumJumps = 1;
    float lockSpinRevsPerSec = 1.25f;

    // Held by value, while GetData returns a reference to it: copy what must outlive this view.
    Card _data;
    std::string _boundProductId;
    int _slotIndex = -1;
    Ref<Node> _activePanelRoot;
    Tween _panelTween;
    Tween _autoClose;
    FlyingLock _lock;
};

}  // namespace vintral

#pragma once

#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class PackInfoBubbleView;

/// On a pack's icon: a tap opens a bubble that says how many cards it holds. One bubble is open at a time.
class PackInfoBubbleTrigger final : public Component {
public:
    static constexpr bool Copyable = true;

    /// Joins the icon's node.
    static Ref<PackInfoBubbleTrigger> Build(Node& icon);

    void Configure(std::string packId, bool clickable);
    void SetClickable(bool clickable);

    float autoCloseSeconds = 2;
    float openDuration = 0.2f;
    float closeDuration = 0.15f;

private:
    enum class Quadrant { TopLeft, TopRight, BottomLeft, BottomRight };

    void OnCreate() override;
    void OnDisable() override { CloseImmediate(); }
    void OnPackClicked();
    void OnInfoClicked();
    void OpenBubble();
    void CloseBubble();
    void CloseImmediate();
    /// Gives up the open bubble, if there is one.
    Ref<PackInfoBubbleView> Release();
    Routine CloseOnPressElsewhere();
    Quadrant ResolvePackQuadrant() const;
    Rect GetReferenceScreenRect() const;
    int ResolveCardCount() const;
    bool IsPointerOverSelfOrBubble(Vec2 screenPos) const;

    static inline Ref<PackInfoBubbleTrigger> _activeTrigger;

    Ref<ui::Button> packButton;
    std::string _packId;
    Ref<PackInfoBubbleView> _activeBubble;
};

}  // namespace vintral::CollectionSystem

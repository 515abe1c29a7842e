#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// The node's children are drawn and hit only inside its rectangle.
class Mask final : public Component {
public:
    static constexpr bool Copyable = true;

    explicit Mask(float radius = 0) : radius(radius) { RectOf(node); }

    float radius;
    /// For a list of backgrounds: its clip runs on into the margins, as a background's rectangle does, so that what
    /// fills them within it is not cut at the screen's edge. All else stays within the screen.
    bool fillsMargins = false;
    float fillsFrom = 0;
};

/// Cuts another rectangle out of the node's own graphics, as a tutorial's spotlight does.
class HoleMask final : public Component {
public:
    static constexpr bool Copyable = true;

    /// No hole while this is unset or inactive.
    Ref<RectTransform> hole;
    /// While set, the hole covers this rectangle and the margin round it.
    Ref<RectTransform> follow;
    float margin = 0;
    float radius = 48;
    float softness = 10;
    /// The pointer reaches what lies under the hole.
    bool tapThrough = true;

    bool HasHole() const { return hole && hole->node.IsActive(); }
    /// Puts the hole over the target once.
    void FitTo(NodeArg target);

private:
    void OnLateUpdate() override;
};

/// The node and its children show, and take input, only while their front faces the player. A card has two, one of
/// them turned half round.
class OneSided final : public Component {
public:
    static constexpr bool Copyable = true;

    bool FacesPlayer() const;
};

}  // namespace engine::ui

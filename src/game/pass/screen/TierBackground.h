#pragma once

#include <string>

#include "game/Game.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace vintral {

struct BattlePassThemeData;

/// The back of one tier's row: the locked look, the reached look that fills over it from the top, and the piece of
/// the ladder's rail that runs through it.
class TierBackground final : public Component {
public:
    static Ref<TierBackground> Build(Node& parent);

    /// The fill follows the tier last seen reached, so that a rebuild before the reveal shows the row as it was.
    void Initialize(const std::string& passId, int tierIdx, int unlockedCount);
    void SetFillAmount(float amount);
    void ApplyTheme(const BattlePassThemeData& theme);

    int TierIndex = -1;

    /// The reached look is the mask itself: it fills from the top over the locked look, and 1 shows the row reached.
    Ref<ui::Image> unlockedBackgroundImage;
    Ref<ui::Image> unlockedBackgroundMaskImage;
    Ref<ui::Image> lockedBackgroundImage;
    Ref<ui::Image> progressBarBgImage;
    Ref<ui::Image> progressFillImage;
    Ref<ui::Image> separatorImage;
};

/// The back of the caption row at the top of the ladder.
class LabelRowBackground final : public Component {
public:
    static Ref<LabelRowBackground> Build(Node& parent);
    void ApplyTheme(const BattlePassThemeData& theme);

    Ref<ui::Image> bgImage;
    Ref<ui::Image> progressBarBgImage;
    Ref<ui::Image> progressBarFillImage;
    Ref<ui::Image> separator;
};

/// The line between the reached rows and the locked ones, on the back layer.
class BackgroundSeperator final : public Component {
public:
    static Ref<BackgroundSeperator> Build(Node& parent);
    void ApplyTheme(const BattlePassThemeData& theme);

    Ref<ui::Image> seperatorImage;
};

/// The padlock between the reached rows and the locked ones, on the front layer.
class LockedTierSeperator final : public Component {
public:
    static Ref<LockedTierSeperator> Build(Node& parent);
    void ApplyTheme(const BattlePassThemeData& theme);

    Ref<ui::Image> lockBgImage;
};

}  // namespace vintral

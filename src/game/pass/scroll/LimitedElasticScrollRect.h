#pragma once

#include "engine/ui/ScrollView.h"
#include "game/Game.h"

namespace vintral {

/// A scroll view whose content may be pulled past its ends by no more than a set distance.
class LimitedElasticScrollRect final : public ui::ScrollView {
public:
    static constexpr bool Copyable = true;

    using ui::ScrollView::ScrollView;

    /// How far the content may be pulled down past its top, and up past its bottom.
    float maxTopOverscroll = 200;
    float maxBottomOverscroll = 10;

protected:
    void SetContentAnchoredPosition(Vec2 anchored) override;
};

}  // namespace vintral

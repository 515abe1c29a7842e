#pragma once

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
}

namespace vintral {

struct LeagueRewardDisplayItem;

/// One prize on the league's reward screen: a good's icon, or a badge of league points.
class LeagueTournamentRewardItemView final : public Component {
public:
    static Ref<LeagueTournamentRewardItemView> Build(Node& parent);

    void Build(const LeagueRewardDisplayItem& item);
    /// A copy of the good's icon under `overlayRoot`, where it stands now, to fly away; none for league points.
    Ref<ui::RectTransform> CreateOverlayCopy(Node& overlayRoot) const;
    Ref<ui::RectTransform> Rect() const;

    Ref<Node> iconContainer;

private:
    Ref<Node> _iconInstance;
};

}  // namespace vintral

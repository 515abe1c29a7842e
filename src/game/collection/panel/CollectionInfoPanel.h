#pragma once

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace vintral {
class TamselRowView;
struct TamselRowViewModel;
}  // namespace vintral

namespace vintral::CollectionSystem {

/// Explains the collection in a few pictures that appear one after another.
class CollectionInfoPanel final : public Component {
public:
    static Ref<CollectionInfoPanel> Build(Node& parent);

    void Open(const TamselRowViewModel& rowModel, Action onHide);
    void Hide();

private:
    std::vector<kit::InfoPanelAnimator> _animators;
    Ref<TamselRowView> tamselRowView;
    Action OnHide;
    Tween _popIn;
};

}  // namespace vintral::CollectionSystem

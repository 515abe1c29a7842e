#pragma once

#include "game/Game.h"

namespace vintral {
class TamselRowView;
struct TamselRowViewModel;
}  // namespace vintral

namespace vintral::CollectionSystem {

/// One element of an information panel, and how it pops in.
struct InfoPanelAnimator {
    Ref<Node> Transform;
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.25f;
    float Delay = 0;

    void Reset() const { Transform->SetLocalScale(0); }
    Tween GetTween() const { return tween::Scale(Transform, 1, Duration).Eased(Ease).Delayed(Delay); }
};

/// Explains the collection in a few pictures that appear one after another.
class CollectionInfoPanel final : public Component {
public:
    static Ref<CollectionInfoPanel> Build(Node& parent);

    void Open(const TamselRowViewModel& rowModel, Action onHide);
    void Hide();

private:
    std::vector<InfoPanelAnimator> _animators;
    Ref<TamselRowView> tamselRowView;
    Action OnHide;
    Tween _popIn;
};

}  // namespace vintral::CollectionSystem

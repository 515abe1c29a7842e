#pragma once

#include "game/kit/Ui.h"

namespace vintral {

/// "+ 40", rising from where coins were won.
class AnimateEarning final : public Component {
public:
    static Ref<AnimateEarning> Build(Node& parent);

    void Show(int earningValue, Ref<Node> parent, Vec3 position);

    /// Hide afterwards, to be shown again.
    bool dontDestroy = false;

private:
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Text> earningText;
};

}  // namespace vintral

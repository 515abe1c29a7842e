#pragma once

#include "game/Game.h"

namespace vintral {

class UI3DPreviewDragRotator;

/// Shows a badge turning slowly. A drag spins it.
class Badge3DPreview final : public Component {
public:
    /// Covers the parent.
    static Ref<Badge3DPreview> Build(Node& parent);

    void Show(const std::function<Ref<Node>(Node& parent)>& model);
    void Hide() { node.DestroyChildren(); }

private:
    Ref<UI3DPreviewDragRotator> rotator;
};

}  // namespace vintral

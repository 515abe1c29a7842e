#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// The cloth over the fabrics of a covered level. Inactive until opened.
class ClothUpParent final : public Component {
public:
    /// Leaves the front two blocks in view.
    static constexpr float Length = 3.2f;

    static Ref<ClothUpParent> Build(Node& parent);

    /// Cuts the cloth to this width. It hangs from its node towards the front.
    void SetWidth(float width);
    void Open() { node.SetActive(true); }

private:
    Ref<MeshRenderer> cloth;
};

}  // namespace vintral

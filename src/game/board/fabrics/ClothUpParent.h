#pragma once

#include "game/Game.h"

namespace vintral {

/// The cloth over the fabrics of a covered level. Inactive until opened.
class ClothUpParent final : public Component {
public:
    static Ref<ClothUpParent> Build(Node& parent);

    void Open() { node.SetActive(true); }
};

}  // namespace vintral

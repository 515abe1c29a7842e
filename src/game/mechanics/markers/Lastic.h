#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// The elastic band round two stuck bobbins, which stand on its x axis.
class Lastic final : public Component {
public:
    /// Inactive.
    static Ref<Lastic> Build(Node& parent);

    /// Fades it away.
    void Close();

private:
    Ref<MeshRenderer> leftMeshRenderer;
    Ref<MeshRenderer> rightMeshRenderer;
};

}  // namespace vintral

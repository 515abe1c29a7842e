#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace vintral {

class BobbinParent;

/// A flat brush whose bristles point along +y. Its materials are the handle, the paint and the ferrule.
class PaintbrushModel final : public Component {
public:
    static Ref<PaintbrushModel> Build(Node& parent);

    void ChangeMaterial(Ref<BobbinParent> bobbinParent);

private:
    Ref<MeshRenderer> meshRenderer;
    Pattern texture = Pattern::Wood;
};

}  // namespace vintral

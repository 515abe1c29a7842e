#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// One segment of a slot's bar. It rises out of the table and sinks back.
class SlotBarRenderer final : public Component {
public:
    static Ref<SlotBarRenderer> Build(Node& parent, float x);

    void Open();
    void Close();
    /// Closed at once.
    void Hide();
    void SetMaterial(const Material& material);
    void ResetMaterial();

private:
    Ref<MeshRenderer> meshRenderer;
    Tween closeTween;
};

}  // namespace vintral

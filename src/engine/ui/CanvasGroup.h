#pragma once

#include "engine/scene/Node.h"

namespace engine::ui {

/// Fades or locks a node and everything below it. Groups nest, and the three settings are independent: at alpha 0 a
/// group still takes taps.
class CanvasGroup final : public Component {
public:
    static constexpr bool Copyable = true;

    float alpha = 1;
    /// When false, controls below ignore the pointer but still stop it.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksInput = true;
};

}  // namespace engine::ui

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something in the world that cameras draw, while it is enabled on an active node of a layer that they see.
class Drawable : public Component {
public:
    /// Called only when a picture is made, so it must change nothing that the game reads.
    virtual void Submit(DrawList& list) const = 0;
};

}  // namespace engine

#pragma once

#include "game/Game.h"

namespace vintral {

class SlinkyParent;

/// On each coil, so that a tap on it finds its slinky wherever the coil has walked.
class SlinkyCircle final : public Component {
public:
    explicit SlinkyCircle(Ref<SlinkyParent> slinkyParent) : slinkyParent(slinkyParent) {}

    const Ref<SlinkyParent> slinkyParent;
};

}  // namespace vintral

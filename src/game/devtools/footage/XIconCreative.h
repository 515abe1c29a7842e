#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;

/// The cross that pops up over a bobbin that was tapped but cannot move, in the footage build.
class XIconCreative final : public Component {
public:
    static constexpr bool Copyable = true;

    /// Hidden, as the template that each cross is copied from.
    static Ref<XIconCreative> Build(Node& parent);

    /// Stands over the bobbin, grows in, and closes by itself.
    void Show(BobbinParent& bobbinParent);
    void Close();
};

}  // namespace vintral

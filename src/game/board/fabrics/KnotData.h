#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

/// A loose knot in a level file. Only its placement is stored.
class KnotData final : public LevelObjectData {
public:
    static Ref<KnotData> Build(Node& parent);
};

}  // namespace vintral

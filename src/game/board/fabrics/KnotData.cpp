/*
 * Builds an ordinary Knot and adds the KnotData to its node.
 */
#include "game/board/fabrics/KnotData.h"

#include "game/board/fabrics/Knot.h"

namespace vintral {

Ref<KnotData> KnotData::Build(Node& parent) {
    return Knot::Build(parent)->node.Add<KnotData>();
}

}  // namespace vintral

#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace vintral {

/// One set of materials for the scenery, by slot.
struct ColorMode {
    enum Slot {
        Table,     ///< the knitted ground; its mesh is mapped in world units
        Backing,   ///< the darker patch behind the fabrics
        SlotBody,  ///< also gives the mode's slot colour
        SlotRim,   ///< also the trim of a slot's lock
        LockedSlot,
        Tray,  ///< the grid's wooden frame
        TrayFloor,
        Cell,
        Wall,
    };

    std::vector<engine::Material> materials;
};

}  // namespace vintral

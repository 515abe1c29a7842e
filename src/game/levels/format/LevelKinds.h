#pragma once

#include <typeinfo>

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

/// One kind of object that a level file can hold. The table of kinds is closed: a file cannot name any other class.
struct LevelKind {
    enum Id { Grid = 1, Fabric, Design, Wall, Chain, Cloth, FabricsParent, Pin, Underground, Cell, Knot };

    /// Null for a number or a class that no kind has.
    static const LevelKind* Find(int oId);
    static const LevelKind* Of(const std::type_info& type);

    Id oId;
    /// What "$type" holds between "vintral." and its comma.
    std::string_view className;
    const std::type_info& type;
    /// A bare record, and the whole object from its template.
    Ref<LevelObjectData> (*addRecord)(Node& node);
    Ref<LevelObjectData> (*build)(Node& parent);
};

}  // namespace vintral

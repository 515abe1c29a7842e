/*
 * Ties the kind numbers of a level file to a class name, a C++ type and two ways to make the
 * object. A file being read is looked up by number and a record being written by its type, so both
 * directions rely on the same table.
 */
#include "game/levels/format/LevelKinds.h"

#include "game/board/fabrics/KnotData.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotHandlersParent.h"
#include "game/board/grid/GridCellData.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/Wall.h"
#include "game/levels/scenery/LevelDesignData.h"
#include "game/mechanics/chain/ChainPointsData.h"
#include "game/mechanics/cloth/ClothParent.h"
#include "game/mechanics/pin/PinParent.h"
#include "game/mechanics/underground/UndergroundParent.h"

namespace vintral {
namespace {

// Makes one row. The lambdas capture nothing, so they convert to the plain function pointers of
// LevelKind. T needs a static Build that takes the parent node.
template <class T>
LevelKind Kind(LevelKind::Id oId, std::string_view className) {
    return {oId, className, typeid(T), [](Node& node) -> Ref<LevelObjectData> { return node.Add<T>(); },
            [](Node& parent) -> Ref<LevelObjectData> { return T::Build(parent); }};
}

// Lookups return the first match, so a number or a type that stood here twice would hide its
// second row.
const LevelKind Kinds[] = {
    Kind<GridManagerData>(LevelKind::Grid, "GridManagerData"),
    Kind<KnotHandlerData>(LevelKind::Fabric, "KnotHandlerData"),
    Kind<LevelDesignData>(LevelKind::Design, "LevelDesignData"),
    Kind<Wall>(LevelKind::Wall, "Wall"),
    Kind<ChainPointsData>(LevelKind::Chain, "ChainPointsData"),
    Kind<ClothParent>(LevelKind::Cloth, "ClothParent"),
    Kind<KnotHandlersParent>(LevelKind::FabricsParent, "KnotHandlersParent"),
    Kind<PinParent>(LevelKind::Pin, "PinParent"),
    Kind<GridCellData>(LevelKind::Cell, "GridCellData"),
    Kind<UndergroundParent>(LevelKind::Underground, "UndergroundParent"),
    Kind<KnotData>(LevelKind::Knot, "KnotData"),
};

}  // namespace

const LevelKind* LevelKind::Find(int oId) {
    for (const LevelKind& kind : Kinds) {
        if (kind.oId == oId) return &kind;
    }
    return nullptr;
}

const LevelKind* LevelKind::Of(const std::type_info& type) {
    for (const LevelKind& kind : Kinds) {
        // Exact types are compared: a class derived from a listed one is not found.
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace vintral

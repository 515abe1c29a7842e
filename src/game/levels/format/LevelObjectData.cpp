/*
 * Moves the placement between a stored record and its node, in either direction, and names the
 * members that the file holds.
 */
#include "game/levels/format/LevelObjectData.h"

#include "engine/json/Record.h"

namespace vintral {

void LevelObjectData::Members(JsonMembers& members) {
    members.All("oId, p, r, s", oId, p, r, s);
}

void LevelObjectData::Save() {
    p = node.Position();
    r = node.Euler();
    s = node.LocalScale();
}

void LevelObjectData::Apply(const LevelObjectData& data) {
    // `oId` is not taken over; only the placement is.
    p = data.p;
    r = data.r;
    s = data.s;
    node.SetPosition(p).SetEuler(r).SetLocalScale(s);
}

}  // namespace vintral

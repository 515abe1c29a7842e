#pragma once

#include "game/Game.h"

namespace engine {
class JsonMembers;
}

namespace vintral {

/// The base of everything stored in a level file. The same class serves twice: read from the file it is a bare
/// record on an inactive node, and made from its template it is the object in the scene that copies that record in.
class LevelObjectData : public Component {
public:
    /// Lists the stored members, for reading and writing. An override calls this too.
    virtual void Members(JsonMembers& members);
    /// False leaves the object out of an export.
    virtual bool CanSerializeToJSON() const { return true; }
    /// Before an export: collects into the stored members whatever stands in the scene.
    virtual void PrepareForExport() {}
    /// Takes the node's placement into `p`, `r` and `s`.
    virtual void Save();
    /// Takes the record's members and places the node. `data` is always of the same class.
    virtual void Apply(const LevelObjectData& data);

    /// The object kind: see LevelKinds.
    int oId = 0;
    /// World position, world angles and local scale.
    Vec3 p{0};
    Vec3 r{0};
    Vec3 s{1};
};

}  // namespace vintral

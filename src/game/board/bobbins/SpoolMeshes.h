#pragma once

#include "engine/render/Mesh.h"

/// The shapes of a bobbin, each made once. A spool is open, and closed at the full weight of its blend shape.
namespace vintral::spool {

engine::MeshRef Whole();
/// The same at rest and closed, as most of a board is, in half the triangles. It has no blend shape.
engine::MeshRef WholeClosed();
/// The +x side of a spool, sawn through its axis.
engine::MeshRef Half();
/// Three-cornered, since three of them make one.
engine::MeshRef Merge();

// The lids of closed spools.
engine::MeshRef WholeTop();
engine::MeshRef HalfTop();
engine::MeshRef MergeTop();

/// One turn of yarn, `layer` turns out from the barrel. It swells with its blend shape.
engine::MeshRef Winding(int layer);

}  // namespace vintral::spool

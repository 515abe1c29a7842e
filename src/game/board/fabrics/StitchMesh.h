#pragma once

#include "engine/render/Mesh.h"

namespace vintral {

/// One knitted V, pointing to the front. Rows of them nest into plain stocking stitch.
const engine::MeshRef& StitchMesh();

}  // namespace vintral

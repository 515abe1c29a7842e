#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

/// The programs that draw the world, each compiled on first use.
namespace engine::gl {

/// Holds only the code that this kind of batch needs: a software renderer pays for every branch.
const Program& MeshProgram(const BatchKind& kind);
const Program& ShadowProgram();
const Program& ParticleProgram();
/// Covers the target when drawn as three vertices with no attributes.
const Program& VignetteProgram();

}  // namespace engine::gl

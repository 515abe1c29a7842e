#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

/// The programs that draw the world, each compiled on first use.
namespace engine::gl {

/// Holds only the code that this kind of batch needs: a software renderer pays for every branch.
const Program& MeshProgram(const BatchKind& kind);
const Program& ShadowProgram();
const Program& ParticleProgram();

/// Runs one of the programs below on every pixel of the bound target.
void CoverTarget(const Program& program);
const Program& VignetteProgram();
/// Copies the bound texture, blurring it along its edges.
const Program& EdgeFilterProgram();
/// Copies the bound texture as it is.
const Program& CopyProgram();

}  // namespace engine::gl

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

/// The programs that draw the world, each compiled on first use.
namespace engine::gl {

/// One for outlines and one for every other shading. The shading, the pattern and the rainbow are told to it by
/// `SetShading`, on the program in use, before each batch.
const Program& MeshProgram(const BatchKind& kind);
void SetShading(const Program& program, const BatchKind& kind);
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

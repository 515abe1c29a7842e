#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

/// The pieces that locks and chains are made of.
namespace vintral::hardware {

inline constexpr Color Steel = Color::Hex(0xdfe5f2);
inline constexpr Color Iron = Color::Hex(0x5d6480);
inline constexpr Color Gold = Color::Hex(0xffc93c);
inline constexpr Color Ink = Color::Hex(0x3d2a3f);

/// From the middle of one link to the middle of the next.
inline constexpr float LinkPitch = 0.2f;

/// One link of a chain, lying flat along z.
MeshRef LinkMesh();
/// A straight chain in one piece.
MeshBuilder Strand(Vec3 from, Vec3 to, float linkScale);
/// The dark edge that sets metal off against any yarn.
Material Edge();
/// A mesh that wears `material` and the dark edge.
MeshRenderer& AddEdgedMesh(Node& parent, std::string name, MeshRef mesh, const Material& material, Vec3 position = {});
/// A short shower of stars where something has sprung open.
void Sparkle(Vec3 position, Color color);

}  // namespace vintral::hardware

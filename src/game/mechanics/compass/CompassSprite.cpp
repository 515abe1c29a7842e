/*
 * Makes the coloured border that marks a compass's neighbour, and shows it once a colour is set.
 */
#include "game/mechanics/compass/CompassSprite.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace vintral {
namespace {

/// A low pen, since a bobbin would hide most of a flat marker.
MeshRef MakePen() {
    // Just under one cell wide, so borders on adjoining cells do not touch.
    const Outline edge = outlines::RoundedRect({0.99f, 0.99f}, 0.2f, 3);
    return shapes::Frame(edge, 0.085f, 0.2f, 0.03f).Add(shapes::Flat(edge).Move({0, 0.043f, 0}).Shade(1.25f)).Build();
}

}  // namespace

Ref<CompassSprite> CompassSprite::Build(Node& parent, Vec3 localPosition) {
    static const MeshRef pen = MakePen();
    MeshRenderer& renderer = AddMesh(parent, "CompassSprite", pen, Material::Plastic(greenColor), localPosition);
    // Only the renderer is off, so the node can still be moved to another parent and switched on
    // or off meanwhile.
    renderer.SetEnabled(false);
    CompassSprite& sprite = renderer.node.Add<CompassSprite>();
    sprite.spriteRenderer = renderer;
    return sprite;
}

void CompassSprite::Paint(Color color) {
    // Recolours the marker's material; the shared mesh stays as it is.
    spriteRenderer->materials.front().color = color;
    spriteRenderer->SetEnabled(true);
}

}  // namespace vintral

/*
 * Makes a small paper tag with a number on it that keeps facing the camera. Build creates the tag
 * with an empty text, so it shows no number until SetText is called.
 */
#include "game/mechanics/markers/LayeredBobbinParent.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"

namespace vintral {
namespace {

constexpr Color Paper = Color::Hex(0xfffaf0);
constexpr Color Ink = Color::Hex(0x5b3a2e);

/// A little stack of paper labels.
MeshRef LabelMesh() {
    // Built on the first call and then shared, so further tags cost no new mesh.
    static const MeshRef mesh = shapes::Cylinder(0.27f, 0.03f)
                                    .Shade(0.8f)
                                    .Add(shapes::Cylinder(0.25f, 0.035f).Move({0, 0.03f, 0}))
                                    .Move({0.006f, -0.01f, 0.053f})
                                    .Build();
    return mesh;
}

}  // namespace

Ref<LayeredBobbinParent> LayeredBobbinParent::Build(Node& parent) {
    return Assemble<LayeredBobbinParent>(parent, "LayerCount", [](LayeredBobbinParent& counter, Node& root) {
        root.Add<MeshRenderer>(LabelMesh(), Material::Matte(Paper));
        counter.text = root.AddChild("text", {0.006f, 0.17f, -0.01f}).Add<WorldText>("", 0.46f);
        counter.text->color = Ink;
        counter.text->faceCamera = true;
    });
}

void LayeredBobbinParent::SetText(int layerCount) {
    // With 2 layers the tag reads 3, and with none it reads 1.
    text->SetNumber(layerCount + 1);
}

}  // namespace vintral

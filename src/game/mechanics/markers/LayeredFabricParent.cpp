/*
 * Lays a picture flat over a block and writes a number on it. Build leaves the text empty; SetText
 * shows its argument unchanged, unlike LayeredBobbinParent, which adds one.
 */
#include "game/mechanics/markers/LayeredFabricParent.h"

#include "engine/render/paint/WorldSprite.h"
#include "engine/render/paint/WorldText.h"

namespace vintral {

Ref<LayeredFabricParent> LayeredFabricParent::Build(Node& parent) {
    return Assemble<LayeredFabricParent>(parent, "LayeredFabricParent", [](LayeredFabricParent& label, Node& node) {
        // The origin is at the block's back edge; the picture frames the whole block.
        Node& frame = node.AddChild("frame", {0.009f, 0.13f, -0.41f}).SetLocalEuler({90, 0, 0});
        label.spriteRenderer = frame.Add<WorldSprite>(Sprite::Named("fabrics/layers"), Vec2(1.08f, 0.9f));
        label.text = frame.AddChild("text", {0, 0.045f, -0.01f}).Add<WorldText>("", 0.42f).SetMaxWidth(0.38f);
        label.text->color = Color::Hex(0x5b3a2e);
        // The number lies inside the picture's area, so it gets its own sorting order and doesn't
        // depend on the 0.01 offset alone.
        label.text->sortingOrder = 1;
    });
}

void LayeredFabricParent::SetText(int textNumber) {
    text->SetNumber(textNumber);
}

}  // namespace vintral

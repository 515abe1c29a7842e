/*
 * Draws a headline as two stacked copies of one text, a shaded one slightly displaced and a plain
 * one. Both carry a typewriter, and GetTextAssets collects them so that AnimateText can drive them
 * together.
 */
#include "game/menus/widgets/HQText.h"

#include "engine/ui/Typewriter.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float CurveDegrees = 18;

}  // namespace

Ref<HQText> HQText::Build(Node& parent, std::string text, float fontSize, Color hue) {
    const kit::Widget box = kit::Box(parent, {1000, fontSize * 1.5f}, "headline");
    return AssembleOn<HQText>(box, [&](HQText& self, Node&) {
        const auto layer = [&](float drop) {
            // Equal and opposite insets shift a copy without resizing it: at font size 150 the
            // shaded one moves by 10.5.
            const Ref<ui::Text> copy = kit::Title(box, text, fontSize).Outlined(hue).Fill({0, drop, 0, -drop});
            copy->SetWrap(false);
            copy->node.Add<ui::Typewriter>();
            return copy;
        };
        layer(fontSize * 0.07f)->color = kit::Shade(hue, 0.3f);
        layer(0);
        self.text = text;
    });
}

void HQText::OnCreate() {
    // If AnimateText came first, the copies are already collected, and clearing them now would
    // wipe its words.
    if (!isTextAssetsNull()) return;
    GetTextAssets();
    if (!AnimationActive) return;
    for (const Ref<ui::Text>& copy : curves) copy->SetText({});
}

void HQText::GetTextAssets() {
    textAssets = node.GetAllInChildren<ui::Typewriter>(Inactive::Include);
    curves = node.GetAllInChildren<ui::Text>(Inactive::Include);
    for (const Ref<ui::Text>& copy : curves) copy->SetCurve(CurveActive ? CurveDegrees : 0);
}

void HQText::AnimateText(const std::string& words) {
    if (isTextAssetsNull()) GetTextAssets();
    for (const Ref<ui::Typewriter>& copy : textAssets) {
        copy->Play(words);
        // Without animation the words still change, but appear at once.
        if (!AnimationActive) copy->Skip();
    }
}

}  // namespace vintral

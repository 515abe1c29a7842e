/*
 * Builds one tile of a profile's figures, with a picture at the top, a number in the middle and a
 * caption at the bottom; only the number changes afterwards.
 */
#include "game/profile/stats/InGameStatView.h"

#include "game/kit/Kit.h"

namespace vintral {

Ref<InGameStatView> InGameStatView::Build(Node& parent, std::string name, const char* picture, std::string caption,
                                          float width) {
    const kit::Widget tile = kit::Tile(parent, {width, Height}).Named(std::move(name));
    return AssembleOn<InGameStatView>(tile, [&](InGameStatView& self, Node& root) {
        kit::Icon(root, picture, 84).At(ui::Top, {0, -58});
        // Reads "0" until the first Setup. The box follows the tile's width: 193 leaves 163 for
        // the number.
        self.valueText = kit::Label(root, "0", kit::TitleSize * 0.8f).Size({width - 30, 80}).At(0, -8);
        kit::Label(root, std::move(caption), kit::SmallestSize).Size({width - 24, 80}).At(ui::Bottom, {0, 46});
    });
}

void InGameStatView::Setup(const std::string& value) {
    if (valueText) valueText->SetText(value);
}

}  // namespace vintral

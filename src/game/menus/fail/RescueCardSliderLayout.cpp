#include "engine/ui/PointerArea.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/RescueCardSlider.h"

namespace vintral {
namespace {

constexpr float DotSide = 30;

/// A dot of the page indicator, with its lit face over it.
Ref<Node> AddDot(NodeArg row, std::string name) {
    const kit::Widget dot = kit::Disc(row, DotSide, Color::Hex(0x9a8fb8).WithAlpha(0.6f)).Named(std::move(name));
    return kit::Disc(dot, DotSide, kit::Accent).Named("lit");
}

}  // namespace

Ref<RescueCardSlider> RescueCardSlider::Build(Node& parent, RescueCardHost host, Vec2 pageSize) {
    const kit::Widget column = kit::Column(parent, 20).Named("rescueCards").Hidden();
    return AssembleOn<RescueCardSlider>(
        static_cast<Node&>(column), [host, pageSize](RescueCardSlider& self, Node& root) {
            self._host = host;
            self.group = kit::Widget(root);
            const kit::Widget view = kit::Box(root, pageSize, "cardsView").Clipped();
            self.pages = kit::Group(view, "pages");
            // Each page has its own detector: a drag from the first turns to the second, and one from the second back.
            const auto addPage = [&](std::string name, int page) {
                const kit::Widget box = kit::Box(self.pages, pageSize, std::move(name)).At(float(page) * PageStep, 0);
                box.Blocking()->Add<ui::PointerArea>().onSwipe.Subscribe(
                    self, [&self, page](int direction) { self.OnSwipe(page, direction); });
                return box;
            };
            self.bundlePage = addPage("bundlePage", 0).Into(self.bundleGroup);
            self.passPage = addPage("passPage", 1);

            const kit::Widget dots = kit::Row(root, 22).Named("sliderDots").Into(self.dots);
            self.leftDot = AddDot(dots, "sliderDotLeft");
            self.rightDot = AddDot(dots, "sliderDotRight");
        });
}

}  // namespace vintral

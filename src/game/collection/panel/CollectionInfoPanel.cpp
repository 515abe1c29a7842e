/*
 * Builds a screen that explains the collection and plays its parts in one by one. Build lists each
 * part in _animators in order of appearance, from the title down to the tap prompt. Open fills the
 * finale's row, shows the node and starts a tween over that list. Hide, reached by a tap on the
 * screen, kills the tween and hands control back through OnHide.
 */
#include "game/collection/panel/CollectionInfoPanel.h"

#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/TamselRowView.h"

namespace vintral::CollectionSystem {
namespace {

/// Three pictures fanned out on one side, and the words on the other.
kit::Widget Step(NodeArg parent, float y, float side, std::array<const char*, 3> pictures, std::string words) {
    // At side -1 the fan's middle is at x = -290 and the words' at 250; side 1 swaps them.
    const kit::Widget step = kit::Box(parent, {1040, 340}, "step").At(0, y);
    const kit::Widget fan = kit::Box(step, {}).At(side * 290, 0);
    kit::Halo(fan, 560, kit::Reward.WithAlpha(0.45f));
    kit::Icon(fan, pictures[0], 200).At(-130, -24).Turned(14);
    kit::Icon(fan, pictures[2], 200).At(130, -24).Turned(-14);
    // Built last, out of index order, so that the large middle picture lies over the two tilted
    // ones.
    kit::Icon(fan, pictures[1], 270);
    kit::Label(step, std::move(words), 62).Size({520, 300}).At(side * -250, 0);
    return step;
}

}  // namespace

Ref<CollectionInfoPanel> CollectionInfoPanel::Build(Node& parent) {
    return Assemble<CollectionInfoPanel>(parent, "CollectionInfoPanel", [](CollectionInfoPanel& self, Node& root) {
        const auto popIn = [&self](Ref<Node> element) { self._animators.push_back({element}); };
        kit::Backdrop(kit::Widget(root).Hidden());
        popIn(kit::ScreenTitle(root, "Card Collection"));
        popIn(Step(root, 670, -1, {"pack1", "pack4", "pack2"}, "Win levels to get card packs!"));
        popIn(Step(root, 290, 1, {"coin2", "cards", "gift"}, "Fill an album to win its prize!"));
        popIn(Step(root, -90, -1, {"star", "chest3", "star"}, "Spare cards turn into stars that open chests!"));

        const kit::Widget finale = kit::Box(root, {1040, 480}, "finale").At(0, -590);
        kit::Label(finale, "Complete every album for the grand prize and a badge!", 62).Size({900, 180}).At(0, 140);
        self.tamselRowView = TamselRowView::Build(finale, 900);
        kit::Widget(self.tamselRowView).At(0, -110);
        popIn(finale);
        popIn(kit::TapPrompt(root));
        kit::TapArea(root, "closeButton").OnClick(self, &CollectionInfoPanel::Hide);
    });
}

void CollectionInfoPanel::Open(const TamselRowViewModel& rowModel, Action onHide) {
    OnHide = std::move(onHide);
    tamselRowView->Set(rowModel);
    node.SetActive(true);

    // Open may be called again while the parts are still popping in, and two tweens would then
    // drive the same elements.
    _popIn.Kill();
    _popIn = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void CollectionInfoPanel::Hide() {
    _popIn.Kill();
    // Emptied before the call, so a second Hide does not report again. An empty action, as the
    // info button passes, is skipped.
    if (const Action onHide = std::exchange(OnHide, {})) onHide();
    node.SetActive(false);
}

}  // namespace vintral::CollectionSystem

#include "game/menus/columns/MainMenuColumnLayoutController.h"

#include "game/kit/Kit.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace vintral {
namespace {

/// Nine of these fit between the top row and the tab bar.
constexpr Vec2 SlotSize{200, 216};
/// The heights of the first row are measured from this far above the screen.
constexpr float Raised = 90;

}  // namespace

Ref<MainMenuColumnLayoutController> MainMenuColumnLayoutController::Build(Node& parent, Vec2 corner) {
    return Assemble<MainMenuColumnLayoutController>(parent, "column", [&](auto& self, Node& root) {
        kit::Widget(root).Fill({0, -Raised, 0, 0});
        const float inwards = corner.x < 0.5f ? 1 : -1;
        self.container = kit::Column(root, 0).Width(SlotSize.x).Pivot(ui::Top).At(corner, {inwards * 122, 0});
        self.closeTarget = kit::Box(root, SlotSize, "closeTarget").At(corner, {inwards * -260, -800});
    });
}

void MainMenuColumnLayoutController::Add(ColumnPlace place, Ref<MainMenuColumnButtonBase> button) {
    const auto later = std::ranges::upper_bound(menuColumnButtonEntries, place, {}, &MainMenuColumnButtonEntry::place);
    menuColumnButtonEntries.insert(later, {place, button, {}});
}

void MainMenuColumnLayoutController::RebuildLayout(bool /*applyLayoutImmediately*/) {
    container->SetActive(true);
    closeTarget->SetActive(true);
    ui::RectOf(container).SetAnchoredY(IsButtonQuestShown() ? firstYIfButtonQuestActive : firstYIfButtonQuestInactive);
    for (MainMenuColumnButtonEntry& entry : menuColumnButtonEntries) {
        if (!entry.controller) continue;
        if (!entry.openTarget) entry.openTarget = AddSlot();
        entry.controller->SetTargets(entry.openTarget, closeTarget);
    }
}

Node& MainMenuColumnLayoutController::AddSlot() {
    return kit::Box(kit::Box(container, SlotSize, "slot"), SlotSize, "openTarget").At(0, 20);
}

bool MainMenuColumnLayoutController::IsButtonQuestShown() const {
    return HomeShowsButtonQuest.RunUntilHandled();
}

void MainMenuColumnLayoutController::Close() {
    container->SetActive(false);
    closeTarget->SetActive(false);
}

}  // namespace vintral

#include "game/menus/columns/MainMenuColumnLayoutController.h"

#include "engine/ui/Canvas.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/menus/home/WinStreakRoom.h"

namespace vintral {
namespace {

/// A slot's room at most, with a little air between one button's caption and the next one's badge, and room for a
/// button's icon to bob up out of its circle.
constexpr Vec2 SlotSize{200, 262};
/// The heights of the first row are measured from this far above the screen.
constexpr float Raised = 90;
/// How far the column's middle stands from the side of the screen.
constexpr float Inset = 122;
/// A button from the top of its badge to the foot of its caption; the rest of a slot is air, which goes first when
/// rows must close up.
constexpr float ButtonHeight = 236;
/// The caption hangs further below the button than the badge stands above it: the button sits this much high in its
/// slot, so that both ends keep within it.
constexpr float Raise = 10;
/// The right column's first row, whether the button quest's bar shows or not.
constexpr float RightColumnFirstY = -330;

}  // namespace

Ref<MainMenuColumnLayoutController> MainMenuColumnLayoutController::Build(Node& parent, Vec2 corner) {
    return Assemble<MainMenuColumnLayoutController>(parent, "column", [&](auto& self, Node& root) {
        kit::Widget(root).Fill({0, -Raised, 0, 0});
        const float inwards = corner.x < 0.5f ? 1 : -1;
        self._corner = corner;
        // The button quest's bar and its token keep to the middle and the left of the screen: the right column starts
        // as high with it as without it, just under the settings button.
        if (inwards < 0) self.firstYIfButtonQuestActive = self.firstYIfButtonQuestInactive = RightColumnFirstY;
        self.container = kit::Column(root, 0).Width(SlotSize.x).Pivot(ui::Top).At(corner, {inwards * Inset, 0});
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
    return kit::Box(kit::Box(container, SlotSize, "slot"), SlotSize, "openTarget").At(0, Raise);
}

// The win streak's shelf spans the middle of the screen over the Play button. In a window narrow enough that the
// columns stand above its ends, their rows close up, and shrink once there is no air left, to end above it.
void MainMenuColumnLayoutController::OnLateUpdate() {
    if (!container->IsActive()) return;
    const int shown = static_cast<int>(std::ranges::count_if(menuColumnButtonEntries, [](const auto& entry) {
        return entry.openTarget && entry.openTarget->Parent()->ActiveSelf();
    }));
    const float top = -ui::RectOf(container).Anchored().y - Raised;
    const float pitch = shown == 0 ? SlotSize.y : std::min(SlotSize.y, (Floor() - top) / shown);
    if (pitch != _pitch) FitSlots(pitch);
}

float MainMenuColumnLayoutController::Floor() const {
    const float shelfTop = WinStreakShelfTop();
    const bool isOverShelf = ui::CanvasSize().x / 2 - Inset - SlotSize.x / 2 < WinStreakShelfSize.x / 2;
    return ui::CanvasHeight - (shelfTop > 0 && isOverShelf ? shelfTop : 0);
}

void MainMenuColumnLayoutController::FitSlots(float pitch) {
    _pitch = pitch;
    const float scale = std::min(1.0f, pitch / ButtonHeight);
    for (const MainMenuColumnButtonEntry& entry : menuColumnButtonEntries) {
        if (!entry.openTarget) continue;
        ui::RectOf(*entry.openTarget->Parent()).SetHeight(pitch);
        entry.openTarget->SetLocalScale(scale);
    }
}

bool MainMenuColumnLayoutController::IsButtonQuestShown() const {
    return HomeShowsButtonQuest.RunUntilHandled();
}

void MainMenuColumnLayoutController::Close() {
    container->SetActive(false);
    closeTarget->SetActive(false);
}

}  // namespace vintral

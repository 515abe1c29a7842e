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
/// How far the column's middle stands from the side of the screen: its captions' pills keep as far from the side as the
/// player's picture at the top does.
constexpr float Inset = MainMenuColumnButtonBase::CaptionPillSize.x / 2 + 34;
/// A button's round face, and how far the middles of its badge and its caption stand above and below the face's
/// middle, and half their heights. From the top of the badge to the foot of the caption is a button's height; the rest
/// of a slot is air, which goes first when rows must close up.
constexpr float FaceSize = 170;
constexpr float BadgeRise = 70;
constexpr float BadgeHalf = 38;
constexpr float CaptionDrop = 97;
constexpr float CaptionHalf = 31;
constexpr float ButtonHeight = BadgeRise + BadgeHalf + CaptionDrop + CaptionHalf;
/// The right column's first row, whether the button quest's bar shows or not.
constexpr float RightColumnFirstY = -330;

/// Lettering on a button that shrinks with its slot keeps to the kit's smallest size: a marker (a caption, a tag or a
/// badge) is scaled back up as far as its smallest words need, and never over its own size.
void ScaleLettering(Node& node, float slotScale) {
    if (node.tag != kit::MarkerTag) {
        for (Node* child : node.Children()) ScaleLettering(*child, slotScale);
        return;
    }
    float smallest = 0;
    for (const Ref<ui::Text>& text : node.GetAllInChildren<ui::Text>(Inactive::Include)) {
        smallest = smallest == 0 ? text->FontSize() : std::min(smallest, text->FontSize());
    }
    const float readable = smallest == 0 ? 0 : kit::SmallestSize / smallest;
    node.SetLocalScale(std::clamp(readable, slotScale, std::max(slotScale, 1.0f)) / slotScale);
}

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
    FollowButtonQuest();
    for (MainMenuColumnButtonEntry& entry : menuColumnButtonEntries) {
        if (!entry.controller) continue;
        if (!entry.openTarget) entry.openTarget = AddSlot();
        entry.controller->SetTargets(entry.openTarget, closeTarget);
    }
}

Node& MainMenuColumnLayoutController::AddSlot() {
    return kit::Box(kit::Box(container, SlotSize, "slot"), SlotSize, "openTarget").At(0, RaiseAt(1));
}

// Once there is no air left, a button shrinks, but not its caption, which would soon be too small to read: the face,
// its badge (whose count is lettered large enough to shrink with it) and the places of the lettering take the cut.
float MainMenuColumnLayoutController::ScaleFor(float pitch) {
    constexpr float Lettering = CaptionHalf;
    constexpr float Smallest = kit::SmallestTapTarget / FaceSize;
    return std::clamp((pitch - Lettering) / (ButtonHeight - Lettering), Smallest, 1.0f);
}

// The caption hangs further below the face than the badge stands above it: the button sits this much high in its slot,
// so that both ends keep within it.
float MainMenuColumnLayoutController::RaiseAt(float scale) {
    return ((CaptionDrop * scale + CaptionHalf) - (BadgeRise + BadgeHalf) * scale) / 2;
}

// The win streak's shelf spans the middle of the screen over the Play button. In a window narrow enough that the
// columns stand above its ends, their rows close up, and shrink once there is no air left, to end above it.
void MainMenuColumnLayoutController::OnLateUpdate() {
    if (!container->IsActive()) return;
    FollowButtonQuest();
    const int shown = static_cast<int>(std::ranges::count_if(menuColumnButtonEntries, [](const auto& entry) {
        return entry.openTarget && entry.openTarget->Parent()->ActiveSelf();
    }));
    const float top = -ui::RectOf(container).Anchored().y - Raised;
    const float pitch = shown == 0 ? SlotSize.y : std::min(SlotSize.y, (Floor() - top) / shown);
    if (pitch != _pitch) FitSlots(pitch);
    for (MainMenuColumnButtonEntry& entry : menuColumnButtonEntries) KeepLettering(entry);
}

// A button is scaled with its slot only once it has arrived there; until then its lettering keeps its own scale.
void MainMenuColumnLayoutController::KeepLettering(MainMenuColumnButtonEntry& entry) const {
    if (!entry.controller || !entry.openTarget) return;
    const bool isInSlot = entry.controller->node.Parent() == entry.openTarget.Get();
    const float slotScale = isInSlot ? entry.openTarget->LocalScale().y : 1;
    if (slotScale == entry.slotScale) return;
    entry.slotScale = slotScale;
    ScaleLettering(entry.controller->node, slotScale);
}

float MainMenuColumnLayoutController::Floor() const {
    const float shelfTop = WinStreakShelfTop();
    const bool isOverShelf = ui::CanvasSize().x / 2 - Inset - SlotSize.x / 2 < WinStreakShelfSize.x / 2;
    return ui::CanvasHeight - (shelfTop > 0 && isOverShelf ? shelfTop : 0);
}

void MainMenuColumnLayoutController::FitSlots(float pitch) {
    _pitch = pitch;
    const float scale = ScaleFor(pitch);
    for (const MainMenuColumnButtonEntry& entry : menuColumnButtonEntries) {
        if (!entry.openTarget) continue;
        ui::RectOf(*entry.openTarget->Parent()).SetHeight(pitch);
        ui::RectOf(*entry.openTarget).SetAnchoredY(RaiseAt(scale));
        entry.openTarget->SetLocalScale(scale);
    }
}

// The home screen is built anew for every level, and opens before the button quest's widget has decided whether it
// shows: the first row follows the widget whenever it comes or goes, not only as the screen opens.
void MainMenuColumnLayoutController::FollowButtonQuest() {
    const float firstY =
        HomeShowsButtonQuest.RunUntilHandled() ? firstYIfButtonQuestActive : firstYIfButtonQuestInactive;
    ui::RectTransform& rect = ui::RectOf(container);
    if (rect.Anchored().y != firstY) rect.SetAnchoredY(firstY);
}

void MainMenuColumnLayoutController::Close() {
    container->SetActive(false);
    closeTarget->SetActive(false);
}

}  // namespace vintral

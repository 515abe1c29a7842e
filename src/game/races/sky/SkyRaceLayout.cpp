/*
 * Builds the stage popup's node tree and stores the parts that change later in the popup's fields.
 * Three stage slots stand in a row above the prize, the info text and a start area. The texts
 * without words here are left empty to be filled later.
 */
#include "engine/ui/Button.h"
#include "game/kit/Kit.h"
#include "game/races/sky/SkyRacePopup.h"

namespace vintral {
namespace {

constexpr Vec2 SlotSize{250, 330};

SkyRacePopup::StageSlot BuildStageSlot(const kit::Widget& row, int index) {
    SkyRacePopup::StageSlot slot;
    const kit::Widget cell = kit::Box(row, SlotSize, fmt::format("stage{}", index + 1));
    // At 270 by 350 this plate is 20 larger each way than the 250 by 330 slot, so it shows as a
    // rim of 10 on each side. It is built before the slot's felt in order to lie behind it.
    slot.currentFx = kit::Plate(cell, SlotSize + Vec2{20, 20}, kit::Reward, 40).Hidden();
    slot.normalRoot = kit::Felt(cell, SlotSize, kit::Frame);
    slot.titleBack = kit::Plate(cell, {220, 64}, kit::Accent, 32).At(ui::Top, {0, -20});
    slot.title = kit::Label(kit::Widget(slot.titleBack), fmt::format("Stage {0}", index + 1), 40);
    slot.trophy = kit::Icon(kit::Widget(slot.normalRoot), "knitted_trophy", 150).At(0, -30);
    // Has the trophy's size and place, so that a pack can stand where the trophy would.
    slot.packContainer = kit::Box(cell, {150, 150}, "pack").At(0, -30);
    // Covers the whole slot, title included, which is why the stage's name is written on it again.
    const kit::Widget tick = kit::Felt(cell, SlotSize, kit::Go).Hidden();
    kit::Icon(tick, "check", 150);
    kit::Label(tick, fmt::format("Stage {0}", index + 1), 40).At(ui::Top, {0, -50});
    slot.tickRoot = tick;
    return slot;
}

}  // namespace

Ref<SkyRacePopup> SkyRacePopup::Build(Node& parent) {
    return Assemble<SkyRacePopup>(parent, "SkyRacePopup", [](SkyRacePopup& self, Node& root) {
        const kit::Popup popup(root, "Dozeru Riva");
        popup.Exit().OnClick(self, &SkyRacePopup::ExitBtnPressed);

        kit::TimerTag(popup).Into(self.upperTimeText);
        const kit::Widget stages = kit::Row(popup, 30);
        for (int i = 0; i < 3; ++i) self.stageSlots[static_cast<size_t>(i)] = BuildStageSlot(stages, i);

        const kit::Widget prize = kit::Well(popup, {kit::PopupInnerWidth, 170}, kit::Linen);
        kit::Label(prize, "Stage Reward", 40).At(ui::Top, {0, -34});
        kit::Icon(prize, "coin", 90).At(-110, -24);
        self.prizeText = kit::Label(prize, {}, 70).Size({300, 90}).At(70, -24);
        self.stageInfoText = kit::Label(popup).Size({kit::PopupInnerWidth, 190});

        // The start button, the cooldown and the locked text share this area. The last two are
        // built hidden, so showing one of them means hiding the others.
        const kit::Widget area = kit::Box(popup, {kit::PopupInnerWidth, 200}, "startArea");
        const kit::Widget start = kit::Box(area, {kit::PopupInnerWidth, 200}, "startButtonRoot");
        self.startButtonRoot = start;
        // The start good stands beside the button, inside the panel's seam; without one the button is centred.
        const kit::Widget startRow = kit::Row(start, 24);
        self.startButton = kit::Button(startRow, "startButton", "Start").OnClick(self, &SkyRacePopup::StartBtnPressed);
        self.startGoodContainer = kit::Box(startRow, {150, 150}, "startGood");
        const kit::Widget cooldown = kit::Box(area, {kit::PopupInnerWidth, 200}, "cooldownRoot").Hidden();
        self.cooldownRoot = cooldown;
        kit::Label(cooldown, "Next try in", 44).At(0, 46);
        self.cooldownText = kit::Label(cooldown, {}, 64).At(0, -34);
        self.lockedInfoText = kit::Label(area, {}, 50).Hidden();
        self.Wire(popup);
    });
}

}  // namespace vintral

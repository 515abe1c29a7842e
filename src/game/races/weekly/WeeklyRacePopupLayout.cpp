#include "engine/ui/Button.h"
#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceLook.h"
#include "game/races/weekly/WeeklyRacePopup.h"

namespace vintral {
namespace {

constexpr Vec2 CardSize{250, 330};
constexpr Vec2 RowSize{kit::PopupInnerWidth, 170};
constexpr float ChestSize = 150;
/// Prize icons come at the catalogue's size, which the bubble halves.
constexpr float PrizeScale = 0.62f;
constexpr Vec2 BubbleSize{460, 240};
/// Room beside it for the start reward.
constexpr Vec2 StartButtonSize{540, 190};
constexpr std::array<const char*, 3> Chests{"chest1", "chest2", "chest3"};

/// A slot as a card in a row: its title on top, its chest below, a tick over both once won.
WeeklyRaceStageSlot LayCard(const kit::Widget& row, const WeeklyRaceLook& look, int index) {
    WeeklyRaceStageSlot slot;
    const kit::Widget cell = kit::Box(row, CardSize, fmt::format("stage{}", index + 1));
    slot.currentFx = kit::Plate(cell, CardSize + Vec2{24, 24}, kit::Reward, 44).Hidden();
    slot.normalRoot = kit::Felt(cell, CardSize, look.color);
    slot.titleBack = kit::Plate(cell, {220, 64}, kit::Accent, 32).At(ui::Top, {0, -20});
    slot.title = kit::Label(kit::Widget(slot.titleBack), fmt::format("Stage {0}", index + 1), 40);
    slot.rewardButton = kit::Box(cell, Vec2(ChestSize + 20), fmt::format("stageReward{}", index + 1))
                            .AsButton(fmt::format("stageReward{}", index + 1))
                            .At(0, -30);
    kit::Icon(kit::Widget(slot.rewardButton->node), Chests[static_cast<size_t>(index)], ChestSize);
    const kit::Widget tick = kit::Disc(cell, 96, kit::Go).At(ui::BottomRight, {-10, 10}).Hidden();
    kit::Icon(tick, "check", 70);
    slot.tickRoot = tick;
    return slot;
}

/// A slot as a row of a column: its title on the left, its chest on the right.
WeeklyRaceStageSlot LayRow(const kit::Widget& column, const WeeklyRaceLook& look, int index) {
    WeeklyRaceStageSlot slot;
    const kit::Widget cell = kit::Box(column, RowSize, fmt::format("stage{}", index + 1));
    slot.currentFx = kit::Plate(cell, RowSize + Vec2{24, 24}, kit::Reward, 44).Hidden();
    slot.normalRoot = kit::Felt(cell, RowSize, look.color);
    slot.titleBack = kit::Plate(cell, {300, 84}, kit::Accent, 42).At(ui::Left, {190, 0});
    slot.title = kit::Label(kit::Widget(slot.titleBack), fmt::format("Stage {0}", index + 1), 48);
    const kit::Widget tick = kit::Disc(cell, 96, kit::Go).At(ui::Left, {420, 0}).Hidden();
    kit::Icon(tick, "check", 70);
    slot.tickRoot = tick;
    slot.rewardButton = kit::Box(cell, Vec2(ChestSize), fmt::format("stageReward{}", index + 1))
                            .AsButton(fmt::format("stageReward{}", index + 1))
                            .At(ui::Right, {-110, 0});
    kit::Icon(kit::Widget(slot.rewardButton->node), Chests[static_cast<size_t>(index)], ChestSize - 10);
    return slot;
}

}  // namespace

WeeklyRacePopupParts LayWeeklyRacePopup(Node& root, const WeeklyRaceLook& look, bool stacked) {
    WeeklyRacePopupParts parts;
    const kit::Popup popup(root, look.title, {.ribbon = look.color});
    parts.dim = popup.Dim();
    parts.panel = popup;
    kit::TimerTag(popup).Into(parts.upperTimeText);
    const kit::Widget stages = stacked ? kit::Column(popup, 26) : kit::Row(popup, 30);
    for (int i = 0; i < 3; ++i) {
        parts.stageSlots[static_cast<size_t>(i)] = stacked ? LayRow(stages, look, i) : LayCard(stages, look, i);
    }
    parts.stageInfoText = kit::Label(popup).Colored(kit::Ink).Size({kit::PopupInnerWidth, 170});
    const kit::Widget start = kit::Box(popup, {kit::PopupInnerWidth, 200}, "startButtonRoot");
    parts.startButtonRoot = start;
    parts.startButton = kit::Button(start, "startButton", "Start", kit::Go, StartButtonSize).At(-80, 0);
    parts.startGoodContainer = kit::Box(start, {150, 150}, "startGood").At(ui::Right, {-40, 0});

    // The prize bubble leaves the popup's column: it is placed over the slot whose chest was tapped.
    const kit::Widget bubble = kit::Bubble(popup, BubbleSize, stacked ? ui::Right : ui::Bottom).Named("rewardsPanel");
    parts.rewardsPanelRoot = bubble;
    // Over the cards' tops, or beside the chests of the rows.
    if (stacked) {
        bubble.At(ui::Top, {-40, -420});
    } else {
        bubble.At(ui::Top, {0, -250});
    }
    bubble.Hidden();
    const kit::Widget content = kit::Row(bubble, 20).Scaled(PrizeScale);
    parts.rewardsPanelContent = content;
    return parts;
}

}  // namespace vintral

/*
 * Builds the node trees of the calendar window and its parts and hands each component the nodes it
 * later changes. CalendarUI builds the progress bar, which builds its chests, and each chest
 * builds its own tooltip; day cells have a separate Build that takes the parent to go under. Texts
 * such as the month, the day numbers and the timer are only starting values. The window and the
 * tooltips are left inactive at the end of their building.
 */
#include "engine/ui/Effects.h"
#include "game/daily/calendar/CalendarDayCell.h"
#include "game/daily/calendar/CalendarProgressBar.h"
#include "game/daily/calendar/CalendarProgressChest.h"
#include "game/daily/calendar/CalendarUI.h"
#include "game/daily/calendar/DailyChestToolTip.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"

namespace vintral {
namespace {

constexpr int WeekDays = 7;
constexpr Vec2 CellSize{110, 110};
constexpr Vec2 CellSpacing{8, 10};
// Smaller than the cell by 12, so a plate of the full cell size shows as a rim of 6 on each side.
constexpr float CellFace = 98;
constexpr Vec2 BarSize{720, 60};
constexpr float BarAreaHeight = 200;
constexpr int ChestCount = 4;
constexpr Vec2 ChestSize{110, 250};
constexpr float ChestPicture = 104;
constexpr Vec2 BubbleSize{500, 220};
// One picture for each chest by index, so the list has to grow along with ChestCount.
const char* const ChestPictures[ChestCount] = {"chest1", "chest2", "chest2", "chest3"};

}  // namespace

Ref<CalendarUI> CalendarUI::Build(Node& parent) {
    return Assemble<CalendarUI>(parent, "calendar", [](CalendarUI& self, Node& root) {
        const kit::Popup popup(root, "March", {.frame = kit::Neutral, .ribbon = kit::Frame});
        self.monthTitleText = popup.Title();
        self.exitButton = popup.Exit();

        const kit::Widget heading = kit::Row(popup, 40);
        self.timerText = kit::TimerTag(heading, "0d 0h", {300, 84});
        kit::Label(heading, "A picture for every day", kit::CaptionSize).Colored(kit::FadedInk);

        // Room for five weeks: 5 * 110 + 4 * 10 + 40 = 630. The last 40 makes up for the two
        // margins of 20 in the grid's Fill below.
        const kit::Widget month = kit::Well(popup, {kit::PopupInnerWidth, 5 * CellSize.y + 4 * CellSpacing.y + 40});
        self.gridContainer = kit::Grid(month, WeekDays, CellSize, CellSpacing).Align(ui::TopLeft).Fill({2, 20, 2, 20});

        const kit::Widget barArea = kit::Box(popup, {kit::PopupInnerWidth, BarAreaHeight}, "progressArea");
        self.progressBar = CalendarProgressBar::Build(barArea);
        // The window and the bar share one text for the solved count.
        self.solvedCountText = self.progressBar->countText;

        const kit::Widget play = kit::Button(popup, "playButton", "Play").GreyWhenLocked();
        self.playButton = play;
        self.playButtonShine = play->GetOrAdd<ui::Shine>();
        self.playButtonShine->loop = false;
        // The field first takes the video icon and then moves up to the disc that holds it, so
        // that switching `rwImage` on or off takes the disc along.
        self.rwImage = kit::Icon(kit::Disc(play, 110, kit::Neutral).At(ui::Left, {20, 0}), "video", 76);
        self.rwImage = self.rwImage->Parent();

        // On a dark plate of its own, since it rises over the paper and the bar.
        const kit::Widget toast = kit::Plate(root, {kit::PopupInnerWidth, 150}, kit::Dimming.WithAlpha(0.85f), 40)
                                      .Named("noConnectionToast")
                                      .At(0, -362)
                                      .Blocking(false)
                                      .Hidden();
        self.noConnectionToastText =
            kit::Label(toast, "No video to watch now. Please try again later.", kit::BodySize).Outlined(kit::Dimming);
        // The path is built from node names, so it has to follow if the panel or the exit button
        // is renamed.
        root.Add<kit::OverlayMark>("panel/exitButton");
        self.root = root;
        // Comes last, once the whole tree stands.
        root.SetActive(false);
    });
}

Ref<CalendarDayCell> CalendarDayCell::Build(Node& parent) {
    const kit::Widget cell = kit::Box(parent, CellSize, "day").AsButton("day");
    // The component goes on the cell itself, which is also the button, rather than on a new node
    // under it.
    return AssembleOn<CalendarDayCell>(cell, [&](CalendarDayCell& self, Node&) {
        self.button = cell;
        // The order is the drawing order: the selection plate lies under the tile, of which it
        // shows only the rim, while the today and solved felts cover the tile and the number and
        // badges come on top.
        self.selectionFrame = kit::Plate(cell, CellSize, kit::Accent, 30);
        kit::Tile(cell, Vec2(CellFace));
        self.todayHighlight = kit::Felt(cell, Vec2(CellFace), kit::Reward);
        self.solvedMark = kit::Felt(cell, Vec2(CellFace), kit::Go);
        // A child of the solved felt, so it appears and vanishes with it.
        kit::Icon(self.solvedMark, "check", 56).At(ui::BottomRight, {-22, 22});
        self.dayText = kit::Label(cell, "1", 48).At(0, 6);
        self.lockMark = kit::Icon(cell, "lock", 40).At(ui::BottomRight, {-20, 20});
        self.exclamationImage = kit::Badge(cell, "!", kit::Danger, 62).At(ui::TopRight, {-2, -2});
    });
}

Ref<CalendarProgressBar> CalendarProgressBar::Build(Node& parent) {
    return Assemble<CalendarProgressBar>(parent, "progressBar", [](CalendarProgressBar& self, Node& root) {
        const kit::Widget bar = kit::ProgressBar(root, BarSize).At(0, -10);
        self.filledBar = bar;
        // The fill's round end stands for the lead-in before the first day: no day solved shows an empty bar, where
        // the lead-in drawn as well made a green stub of nothing.
        self.filledBar->SetRange(BaseFillAmount, 1);
        self.countText = bar;
        self.barRect = bar;
        // The place in this list is the chest's index in the claimed records and in the reward
        // settings, so the order must stay.
        for (int index = 0; index < ChestCount; ++index) {
            // The chests are children of the bar, which lets CalendarProgressBar place them by
            // anchors as shares of the bar's width.
            self.chests.push_back(CalendarProgressChest::Build(bar, index));
        }
    });
}

Ref<CalendarProgressChest> CalendarProgressChest::Build(Node& parent, int index) {
    // The chest stands on the bar, and its day hangs under it.
    const kit::Widget chest = kit::Box(parent, ChestSize, "chest").AsButton(fmt::format("chest{}", index + 1));
    return AssembleOn<CalendarProgressChest>(chest, [&](CalendarProgressChest& self, Node&) {
        self.button = chest;
        self.chestImage = kit::Icon(chest, ChestPictures[index], ChestPicture).At(0, 86);
        self.dayText = kit::Label(kit::Plate(chest, {76, 48}, kit::Frame, 24).At(0, -64), "7", 36);
        // Lies almost exactly over the day plate, at -62 against -64, and stays hidden at first.
        self.tickMark = kit::Icon(chest, "check", 60).At(0, -62).Hidden();
        self.toolTip = DailyChestToolTip::Build(chest);
        chest.OnClick(self, &CalendarProgressChest::OnClicked);
    });
}

Ref<DailyChestToolTip> DailyChestToolTip::Build(Node& parent) {
    // Half the bubble's height and a gap of 40, 220 / 2 + 40 = 150, raise it over the chest's top.
    const kit::Widget bubble = kit::Bubble(parent, BubbleSize).At(ui::Top, {0, BubbleSize.y / 2 + 40});
    return AssembleOn<DailyChestToolTip>(bubble, [&](DailyChestToolTip& self, Node&) {
        self.root = bubble;
        self.iconContainer = kit::Row(bubble, 6).At(0, 10);
        bubble->SetActive(false);
    });
}

}  // namespace vintral

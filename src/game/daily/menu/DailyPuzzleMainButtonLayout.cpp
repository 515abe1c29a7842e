#include "engine/ui/Effects.h"
#include "game/daily/calendar/CalendarUI.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float IconSize = 136;

}  // namespace

Ref<DailyPuzzleMainButtonController> DailyPuzzleMainButtonController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "dailyPuzzleButton", "daily_calendar", "24h 0m", kit::Accent);
    return AssembleOn<DailyPuzzleMainButtonController>(face, [&](DailyPuzzleMainButtonController& self, Node&) {
        face.OnClick(self, &DailyPuzzleMainButtonController::OnButtonClicked);
        self.timerText = face["caption"];
        self.iconImage = face["icon"];
        // Drawn larger, so that at its resting scale it is as large as the other buttons' pictures.
        ui::RectOf(*self.iconImage).SetSize(Vec2(IconSize));
        self.iconImage->SetLocalScale(IconRestScale);
        self.iconShine = self.iconImage->GetOrAdd<ui::Shine>();
        self.iconShine->loop = false;
        self.notificationBadgeRoot = kit::Badge(face).At(ui::TopRight, {-14, -14}).Hidden();
        // The calendar opens over the home screen and under the popups, so a landing step may open it.
        self.calendarRoot = &CalendarUI::Build(kit::LayerRoot(kit::Layer::Screens))->node;
    });
}

}  // namespace vintral

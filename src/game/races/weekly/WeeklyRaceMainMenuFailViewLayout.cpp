/*
 * Builds the lost-stage screen in the race's look and fills the references that the view's
 * animation and tap handling use.
 */
#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceLook.h"
#include "game/races/weekly/WeeklyRaceMainMenuFailView.h"

namespace vintral {

void WeeklyRaceMainMenuFailView::Lay(Node& screen, const WeeklyRaceLook& look, std::string message) {
    rootCanvasGroup = kit::Widget(screen);
    kit::Backdrop(screen);
    const kit::Widget panel = kit::Panel(screen, {kit::PopupWidth, 900}, look.color).At(0, 60);
    // Open bounces this node, so the ribbon, pictures and texts built on the panel scale with it,
    // while the backdrop and tap prompt, built on the screen, do not.
    mainPanel = panel;
    kit::Ribbon(panel, look.title, kit::Danger, {700, 170}).At(ui::Top, {0, 10});
    kit::Disc(panel, 380, kit::Danger.WithAlpha(0.18f)).At(0, 110);
    kit::Icon(panel, look.picture, 230).Alpha(0.6f).At(0, 110);
    kit::Icon(panel, "heart_broken", 130).At(150, 10);
    kit::Title(panel, "Stage Lost!", kit::TitleSize).At(0, -150);
    kit::Label(panel, std::move(message)).Colored(kit::Ink).Size({kit::PopupInnerWidth, 200}).At(0, -300);
    kit::TapPrompt(screen);
    fullScreenButton = kit::TapArea(screen, "fullScreenButton");
    // Built hidden; Open makes the view's node active.
    screen.SetActive(false);
}

}  // namespace vintral

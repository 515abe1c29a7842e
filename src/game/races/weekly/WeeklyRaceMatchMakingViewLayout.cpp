/*
 * Builds the matchmaking screen's widgets from the race's look and stores those that the view
 * animates in its fields.
 */
#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceLook.h"
#include "game/races/weekly/WeeklyRaceMatchMakingView.h"

namespace vintral {

void WeeklyRaceMatchMakingView::Lay(Node& screen, const WeeklyRaceLook& look) {
    rootCanvasGroup = kit::Widget(screen).Blocking();
    kit::Background(screen, look.sky);
    titleImage = kit::Ribbon(screen, look.title, look.color, {820, 180}).At(0, 640);
    // The field holds the pill's label, so the pop-in scales the words and not the pill behind
    // them.
    stageText = kit::Pill(screen, {}, {}, {420, 120}).At(0, 400)["label"];
    const kit::Widget stage = kit::Felt(screen, {700, 700}, look.color).At(0, -140);
    mainImage = stage;
    kit::Disc(stage, 500);
    kit::Icon(stage, look.picture, 340);
    // The position given here is the rest position that the view caches and orbits around.
    magnifierImage = kit::Icon(screen, "🔍", 240).At(250, -410);
    const kit::Widget words = kit::Plate(screen, {900, 150}, kit::Dimming.WithAlpha(0.55f), 75).At(0, -760);
    searchingText = kit::Label(words, "Searching for opponents.", kit::BodySize).Size({820, 120});
    screen.SetActive(false);
}

}  // namespace vintral

#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceLook.h"
#include "game/races/weekly/WeeklyRaceMatchMakingView.h"

namespace vintral {

void WeeklyRaceMatchMakingView::Lay(Node& screen, const WeeklyRaceLook& look) {
    rootCanvasGroup = kit::Widget(screen).Blocking();
    kit::Background(screen, look.sky);
    titleImage = kit::Ribbon(screen, look.title, look.color, {820, 180}).At(0, 900);
    stageText = kit::Pill(screen, {}, {}, {360, 110}).At(0, 690)["label"];
    const kit::Widget stage = kit::Felt(screen, {620, 620}, look.color).At(0, 180);
    mainImage = stage;
    kit::Disc(stage, 440);
    kit::Icon(stage, look.picture, 300);
    magnifierImage = kit::Icon(screen, "🔍", 200).At(230, -140);
    const kit::Widget words = kit::Plate(screen, {860, 130}, kit::Dimming.WithAlpha(0.55f), 65).At(0, -420);
    searchingText = kit::Label(words, "Searching for opponents.", kit::CaptionSize + 8).Size({780, 110});
    screen.SetActive(false);
}

}  // namespace vintral

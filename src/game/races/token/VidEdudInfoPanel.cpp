/*
 * Fills the shared race info panel with the token race's title, three rule rows and haptics.
 */
#include "game/races/token/VidEdudInfoPanel.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/races/token/VidEdudLook.h"

namespace vintral {

Ref<VidEdudInfoPanel> BuildVidEdudInfoPanel(Node& parent) {
    const WeeklyRaceLook look = VidEdudLook();
    // The first row takes its picture and color from the same look as the title. A soft haptic
    // plays from both callbacks, which use HapticManager unchecked, so it must exist by then.
    return RaceInfoPanel::Build(
        parent, look.title,
        {{look.picture, "Win levels to collect tokens. Harder levels give more!", look.color},
         {"double_reward", "While double rewards run, every win gives twice the tokens.", kit::Accent},
         {"chest3", "Have the most tokens when the time is up to win the stage's chest!", kit::Go}},
        {.partLanded = [] { HapticManager::Instance()->PlaySoft(); },
         .hidden = [] { HapticManager::Instance()->PlaySoft(); }});
}

}  // namespace vintral

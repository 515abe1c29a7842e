/*
 * Fills the shared rules panel with the rope race's title and three rules, the first of which
 * takes its picture and colour from the race's look.
 */
#include "game/races/rope/KnittingRaceInfoPanel.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/races/rope/KnittingRaceLook.h"

namespace vintral {

Ref<KnittingRaceInfoPanel> BuildKnittingRaceInfoPanel(Node& parent) {
    const WeeklyRaceLook look = KnittingRaceLook();
    // Only `partLanded` is set, so a soft haptic marks each landing and closing the panel adds no
    // feel.
    return RaceInfoPanel::Build(
        parent, look.title,
        {{look.picture, "Win levels to wind your yarn down your rope. The first to reach the chest wins the stage!",
          look.color},
         {"👥", "Your rivals climb on too, even while you are away.", kit::Frame},
         {"chest3", "Win a stage to unlock the next one, with a bigger chest!", kit::Go}},
        {.partLanded = [] { HapticManager::Instance()->PlaySoft(); }});
}

}  // namespace vintral

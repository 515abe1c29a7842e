/*
 * Builds the rope race's stage popup and fills in what the shared weekly popup leaves to each
 * race: the goal text, the time format, the start's sound and haptic, and the step on to
 * matchmaking.
 */
#include "game/races/rope/KnittingRacePopup.h"

#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/races/rope/KnittingRaceLook.h"
#include "game/races/rope/KnittingRaceMatchMakingView.h"
#include "game/races/weekly/WeeklyRacePopupImpl.h"

namespace vintral {

// Generates the template's members for this manager here, from the bodies that the Impl header
// brings in.
template class WeeklyRacePopup<KnittingRaceManager>;

Ref<KnittingRacePopup> KnittingRacePopup::Build(Node& parent) {
    return Assemble<KnittingRacePopup>(parent, "KnittingRacePopup", [](KnittingRacePopup& self, Node& root) {
        self.Take(LayWeeklyRacePopup(root, KnittingRaceLook(), false));
    });
}

std::string KnittingRacePopup::StageInfoText(const KnittingRaceStageConfig& next) const {
    return fmt::format(
        "Complete <color=#F2C50D>{0} levels</color> before other players and advance to the next stages for bigger "
        "rewards!",
        next.stageWinRequirement);
}

std::string KnittingRacePopup::TimeText(TimeSpan remaining) const {
    return TimeDisplayFormatter::FormatRemaining(remaining);
}

// With no matchmaking view set, this does nothing.
void KnittingRacePopup::OpenMatchMaking() {
    if (knittingRaceMatchMakingView) knittingRaceMatchMakingView->Open();
}

void KnittingRacePopup::PlayStartFeel() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
}

}  // namespace vintral

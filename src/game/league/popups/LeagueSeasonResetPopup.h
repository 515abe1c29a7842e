#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

class LeagueVisualConfigSO;

/// Tells the player that a new season of the league has begun, from the first league again.
class LeagueSeasonResetPopup final : public PopUpBase {
public:
    static Ref<LeagueSeasonResetPopup> Build(Node& parent, const LeagueVisualConfigSO* themes);

    /// Raises `OnClosed` each time, open or not.
    void Close() override;
    void OnContinueBtnPressed() { Close(); }
    void OnExitBtnPressed() { Close(); }

    Event<> OnClosed;
};

}  // namespace vintral

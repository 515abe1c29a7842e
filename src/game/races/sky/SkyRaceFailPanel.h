#pragma once

#include <functional>

#include "game/Game.h"
#include "game/menus/fail/FailPanelStand.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class SkyRaceAvatarIcon;
class SkyRaceRunView;

/// The race's warning inside the popups that lead out of a lost level: the stage's steps, and the player's avatar
/// falling off the panel. In the out-of-space popup it comes before the life panel; in the give-up popup its button
/// leaves the level and its exit stays in it. A level given up with a lost run pending opens the path view, which
/// plays the fall.
class SkyRaceFailPanel final : public Component {
public:
    static Ref<SkyRaceFailPanel> Build(Node& parent, Ref<SkyRaceRunView> runView);

    Ref<SkyRaceAvatarIcon> skyRaceAvatarIcon;
    Ref<ui::Text> skyRaceStepText;
    Ref<ui::Text> skyRaceContinueBtnText;
    Ref<Node> continueBtnSkyRace;
    Ref<SkyRaceRunView> skyRaceRunView;
    float skyRaceAvatarDelay = 1.5f;
    float skyRaceAvatarJumpDx = 120;
    float skyRaceAvatarJumpDuration = 0.6f;
    float skyRaceAvatarJumpPower = 80;

    void SkyRaceContinueBtnPressed();
    void SkyRaceExitBtnPressed();

private:
    void JoinFailFlows();
    bool ShowIn(Node& host, const std::function<void()>& next);
    bool OpenRunViewAfterGiveUp(const std::function<void()>& then);
    void Leave(bool goOn);
    Routine SkyRaceAvatarLoop();
    void StopSkyRaceAvatarLoop();

    FailPanelStand _stand;
    /// Keeps the button off the words; without the button, the panel ends under them.
    Ref<Node> _continueSpace;
    RoutineHandle _avatarLoop;
    Vec3 _avatarPosition{};
    Vec3 _avatarScale{1, 1, 1};
    bool _avatarPlaceKept = false;
};

}  // namespace vintral

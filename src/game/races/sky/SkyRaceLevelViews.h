#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class SkyRaceAvatarIcon;
class SkyRaceManager;
class SkyRaceRunView;

/// The badge in a level's top bar that counts the running stage's steps. It slides in with the level, bobs now and
/// then, and opens the path view when tapped.
class SkyRaceGamePlayView final : public Component {
public:
    static Ref<SkyRaceGamePlayView> Build(Node& parent, Ref<SkyRaceRunView> runView);

    void Open();
    void Close();
    void OnSelfBtnClick();

    Ref<SkyRaceRunView> skyRaceRunView;
    Ref<ui::Text> stepText;
    Ref<Node> pulseTarget;
    float openXValue = -110;
    float closeXValue = 270;
    float startDelay = 1;
    float upDistance = 15;
    float legDuration = 0.8f;
    int cyclesPerBurst = 3;
    float restDelay = 5;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitUI();
    void RefreshUI();
    bool ShouldShow() const;
    void UpdateRunningStepBadge();
    void StartPulseLoop();
    void StopPulseLoop(bool resetPos);
    void BuildAndPlayBurst(bool includeInitialDelay);
    void Slide(float x, float seconds, Action then);

    Ref<SkyRaceManager> _manager;
    bool _isUIActive = false;
    bool _pulseRunning = false;
    Vec2 _pulseBase;
    engine::Sequence _pulse;
    Tween _slide;
};

/// The warning, with unlimited lives, that retrying or leaving a level ends the running stage: the player's avatar
/// keeps falling off the panel until the player decides.
class SkyRaceInGameFailPopUp final : public PopUpBase {
public:
    static Ref<SkyRaceInGameFailPopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    void SetRetryTxt(bool isRetry);
    void SkyRaceContinueBtnPressed();
    void ExtBtnPressed();

    Ref<Node> skyRacePanel;
    Ref<SkyRaceAvatarIcon> skyRaceAvatarIcon;
    Ref<ui::Text> skyRaceStepText;
    Ref<ui::Text> skyRaceContinueBtnText;
    float skyRaceAvatarDelay = 1.5f;
    float skyRaceAvatarJumpDx = 120;
    float skyRaceAvatarJumpDuration = 0.6f;
    float skyRaceAvatarJumpPower = 80;

private:
    void JoinFailFlow();
    void StartSkyRaceAvatarLoop();
    void StopSkyRaceAvatarLoop();
    Routine AvatarLoop();

    RoutineHandle _avatarLoop;
    Vec3 _avatarPosition;
    Vec3 _avatarScale{1, 1, 1};
};

}  // namespace vintral

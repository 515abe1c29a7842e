#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Shine;
class Text;
}  // namespace engine::ui

namespace vintral {

class WatchPartyManager;
class WatchPartyPopUp;

/// The watch party's button in the home screen's right column: the time left of the window, a bobbing icon, and the
/// popup on a tap. It closes when the window ends or the ladder is done, until the next load of the game scene.
class WatchPartyMainButtonController final : public MainMenuColumnButtonBase {
public:
    static Ref<WatchPartyMainButtonController> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;
    void OpenPopUp();
    Ref<vintral::WatchPartyPopUp> WatchPartyPopUp() const { return watchPartyPopUp; }

    Ref<vintral::WatchPartyPopUp> watchPartyPopUp;
    Ref<Node> icon;
    Ref<ui::Shine> shine;
    Ref<ui::Text> timerText;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnOpenComplete() override;
    void OnCloseComplete() override;
    void FollowManager();
    void RefreshVisibility();
    void RefreshTimer();
    void StartIconAnimation();
    Routine AnimateIcon();

    bool _isUIActive = false;
    Ref<WatchPartyManager> _manager;
    RoutineHandle _shakeTween;
    Vec3 _iconBasePosition;
    Vec3 _iconBaseScale{1};
    bool _hasIconBaseState = false;
};

}  // namespace vintral

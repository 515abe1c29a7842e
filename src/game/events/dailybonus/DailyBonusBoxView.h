#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace vintral {

class DailyBonusRewardView;

/// One of the daily bonus's nine boxes: its body, the lid that slides off, and the reward that rises out of it.
class DailyBonusBoxView final : public Component {
public:
    static constexpr auto IntroState = "BoxAnimation";

    static Ref<DailyBonusBoxView> Build(Node& parent, float size);

    void Initialize(int index, std::function<void(int)> onClicked);
    int Index() const { return _index; }
    void SetInteractable(bool interactable);
    /// Closed, untinted and empty.
    void ResetVisual();
    void SetBoxColorInstant(Color color);
    void TweenBoxColor(Color color, float duration);
    Tween PlayOpenLid(Vec2 offset, float zRotation, float duration, Ease ease);
    /// Puts the icon into the box at `rewardSpawnPoint`, at that scale.
    void SpawnReward(Ref<Node> icon, float startScale);
    void PlayRewardPop(float up, float duration, float endScale, Ease ease);
    void PlayIntroAnimation();
    void DestroyRewardInstant();

    Ref<Node> RewardRect() const { return _rewardRect; }
    Ref<DailyBonusRewardView> RewardView() const { return _rewardView; }

    Ref<ui::Button> button;
    Ref<ui::Image> boxGovde;
    Ref<ui::Image> boxKapak;
    Ref<Animator> boxAnimator;
    Vec2 rewardSpawnPoint{0, 25};
    /// In front of the lid, and sized so that an icon at scale 1 fits the box.
    Ref<Node> rewardParent;

private:
    Routine SwitchAnimatorOffWhenDone();
    void OnClicked();

    int _index = -1;
    std::function<void(int)> _onClicked;
    Ref<Node> _lid;
    Vec2 _lidStartPosition;
    Vec3 _lidStartRotation;
    Ref<Node> _rewardRect;
    Ref<DailyBonusRewardView> _rewardView;
    RoutineHandle _animatorOff;
};

}  // namespace vintral

#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class SkyRaceAvatarIcon;
class SkyRaceRunView;

/// The short screen between a stage's start and its path: the stage's picture and pool, and a crowd that gathers
/// round the player while the count of players runs up to 100. It decides nothing; the crowd is for show.
class SkyRaceMatchMakingUIController final : public Component {
public:
    static Ref<SkyRaceMatchMakingUIController> Build(Node& parent, Ref<SkyRaceRunView> runView);

    void Open();
    void Close();
    void OnTapToContinueBtnClicked();

    Ref<ui::CanvasGroup> root;
    Ref<Node> titleImage;
    Ref<ui::Image> mainImage;
    Ref<Node> descriptionContainer;
    Ref<ui::Text> countText;
    Ref<Node> avatarsParent;
    float avatarSize = 110;
    int selfFrameId = 8;
    int otherFrameId = 0;
    Ref<ui::Text> tapToContinueText;
    Ref<ui::Button> tapToContinueButton;
    Ref<ui::Text> stageRewardText;
    Sprite stage1Sprite;
    Sprite stage2Sprite;
    Sprite stage3Sprite;
    int visibleOthers = 18;
    int totalPlayers = 100;
    float colSpacingX = 80;
    float rowSpacingY = 40;
    float appearanceDelay = 0.1f;
    float appearanceScaleDuration = 0.22f;
    Ease appearanceScaleEase = Ease::OutBack;
    float avatarAppearanceDelay = 0.06f;
    float avatarJumpDuration = 0.45f;
    float avatarJumpPower = 150;
    Ease avatarJumpEase = Ease::OutQuad;
    float avatarStartYOffset = 110;
    float avatarScaleDuration = 0.18f;
    float tapShowDelayAfterAll = 0.1f;
    float tapScaleDuration = 0.22f;
    Ease tapScaleEase = Ease::OutBack;
    Ref<SkyRaceRunView> skyRaceRunView;

private:
    struct Placed {
        Ref<SkyRaceAvatarIcon> icon;
        Vec2 target;
    };

    void UpdateStageVisualsAndReward();
    void SpawnAvatarsBowlingLayout(bool prepOnly);
    Routine Flow();
    void KillAllTweens();
    void ClearSpawned();

    std::vector<Ref<Node>> _spawned;
    std::vector<Placed> _others;
    Ref<SkyRaceAvatarIcon> _self;
    RoutineHandle _flow;
    Tween _counter;
};

}  // namespace vintral

#pragma once

#include <string>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
struct KnittingRaceParticipantViewData;

/// One runner's lane of the rope race: its card at the top, and the track down which its yarn ball travels as its
/// wins grow, to the winner's card at the bottom.
class KnittingRaceLaneView final : public Component {
public:
    /// How a lane looks, for the player or for a bot.
    struct Look {
        Color cardColor;
        Sprite racerKnotSprite;
        Sprite runnerSprite;
        Color winnerBackgroundColor;
        Color nameFontColor;
    };

    /// A lane of that size; the run view makes one for each participant.
    static Ref<KnittingRaceLaneView> Build(Node& parent, Vec2 size);

    void Initialize(const KnittingRaceParticipantViewData& data, const WeeklyRaceViews::Face& face, const Look& look,
                    bool isUserLane, Sprite winnerChestSprite, float swayDelay);
    const std::string& ParticipantId() const { return _participantId; }
    int CurrentStep() const { return _currentStep; }
    void SetProgress(int currentStep, bool animated);
    void SetLeader(bool isLeader);
    void ShowWinnerCardAnimated() { ShowWinnerCard(); }
    void ShowWinnerCard();
    void HideWinnerCard();
    bool IsWinnerCardShown() const { return _winnerCardShown; }
    /// Where the runner stands now, from the middle of its track.
    float RunnerY() const;

    // The card.
    Ref<ui::Image> racerKnotImage;
    Ref<Node> racerCardImage;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> usernameText;
    Ref<ui::Text> stepText;
    // The winner's card.
    Ref<Node> winningCardRoot;
    Ref<ui::RectTransform> winningCardRectTransform;
    Ref<Node> winnerBackgroundImage;
    Ref<ui::Image> winnerCardChestImage;
    // The track.
    Ref<ui::RectTransform> trackArea;
    Ref<ui::RectTransform> runnerRoot;
    Ref<ui::Image> runnerImage;
    Ref<Node> runnerImageSwayRoot;
    Ref<Node> tailImage;
    // The marks.
    Ref<Node> leaderBadgeRoot;
    Ref<Node> userHighlightRoot;

    float moveBaseDuration = 0.4f;
    Ease moveEase = Ease::OutQuad;
    float verticalPadding = 10;
    float finalStepExtraOffset = 50;
    float swayAngle = 8;
    float swayDuration = 1.2f;
    bool enableIdleSway = true;
    float tailSwayAngle = 10;
    float tailSwayDuration = 1.2f;
    bool enableTailSway = true;
    float winnerCardRiseOffsetY = 120;
    float winnerCardRiseDuration = 0.35f;
    Ease winnerCardRiseEase = Ease::OutBack;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateStepLabel();
    void CacheTrackExtents();
    void ApplyRunnerPosition(bool animated, int stepDelta);
    void StartIdleSway(float delay);
    void StartTailSway(float delay);
    static Tween Sway(Node& target, float rest, float angle, float duration, float delay);
    void KillTweens();

    std::string _participantId;
    int _currentStep = 0;
    int _maxStep = 1;
    float _runnerStartY = 0;
    float _runnerEndY = 0;
    bool _hasTrackCached = false;
    Tween _runnerTween;
    Tween _runnerSwayTween;
    Tween _runnerTailTween;
    Tween _winnerCardTween;
    float _baseRunnerRotationZ = 0;
    float _baseTailRotationZ = 0;
    Vec2 _winnerCardDefaultAnchoredPos{};
    bool _winnerCardDefaultsCached = false;
    bool _winnerCardShown = false;
};

}  // namespace vintral

#pragma once

#include <vector>

#include "game/Game.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class ScrollView;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueManager;

/// One progress card in the list: its number, its prize until it is filled, and a tick once it is.
class TournamentProgressCardView final : public Component {
public:
    static Ref<TournamentProgressCardView> Build(Node& parent);

    void Setup(const LeagueRemoteConfig::Card& card, int displayNumber, bool isCompleted, bool isLastCard);

    Ref<Node> rewardContainer;
    Ref<Node> lockImage;
    Ref<Node> tickImage;
    Ref<Node> grandPrizeTag;
    Ref<ui::Text> cardNumberText;
    Ref<Node> cardNumberImage;
};

/// Every progress card of the tournament, the last goal at the top, scrolled to the card being filled.
class TournamentProgressPanelView final : public Component {
public:
    static Ref<TournamentProgressPanelView> Build(Node& parent);

    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }

    Ref<Node> rootGameObject;
    Ref<ui::ScrollView> scrollRect;
    Ref<Node> scrollRectContent;
    Ref<Node> panelRectTransform;
    Ref<ui::CanvasGroup> panelCanvasGroup;
    Ref<ui::Image> blackScreen;
    float openScaleStart = 0.85f;
    float openScaleOvershoot = 1.05f;
    float scaleUpDuration = 0.25f;
    float scaleDownDuration = 0.15f;
    float fadeDuration = 0.25f;
    float blackScreenMaxAlpha = 250.0f / 255.0f;

private:
    void BuildCards(const std::vector<LeagueRemoteConfig::Card>& cards, int current, bool allCompleted);
    void ScrollToCurrent(int current, bool allCompleted);

    bool _isOpen = false;
    bool _isAnimating = false;
    Ref<Node> _currentCardRect;
    Ref<LeagueManager> _leagueManager;
    Sequence _animSequence;
};

/// The bar of the card being filled, with its prize beside it. It catches up card by card from where the player last
/// looked, and a tap on it opens the list of cards.
class TournamentProgressBarController final : public Component {
public:
    static constexpr float StageSeconds = 0.45f;

    static Ref<TournamentProgressBarController> Build(Node& parent, Ref<TournamentProgressPanelView> panel);

    void SetProgressImmediate(int cardId, int tokenCount, const std::vector<LeagueRemoteConfig::Card>& cards);
    void PlayCatchUpSequence(int fromCardId, int fromTokenCount, int toCardId, int toTokenCount,
                             const std::vector<LeagueRemoteConfig::Card>& cards, Action onComplete);
    void StopCatchUp();
    bool IsCatchingUp() const { return static_cast<bool>(_catchUpRoutine); }
    void OnSelfButtonClicked();
    void ClosePanel();

    Ref<TournamentProgressPanelView> progressPanel;
    Ref<ui::Slider> progressBarFillImage;
    Ref<ui::Text> progressBarText;
    Ref<Node> rewardIconContainer;

private:
    void SetRewardIcon(const LeagueRemoteConfig::Card* card);
    void ShowAllCompleted();
    Routine CatchUp(int fromCardId, int fromTokenCount, int toCardId, int toTokenCount,
                    std::vector<LeagueRemoteConfig::Card> cards, Action onComplete);
    Routine BarStage(int from, int to, int goal);
    Routine IconSwap(const LeagueRemoteConfig::Card* next);

    RoutineHandle _catchUpRoutine;
};

}  // namespace vintral

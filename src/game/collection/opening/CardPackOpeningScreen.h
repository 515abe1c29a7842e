#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Particles;
}

namespace vintral::CollectionSystem {

class CardPackAlbumCompletedComponent;
class CardPackCollectionCompletedComponent;
class CardView;

/// Opens packs one after another: each arrives, is torn open and deals its cards, and a tap claims them.
/// All that a pack gives is booked before it arrives; the screen only shows it.
class CardPackOpeningScreen final : public Component {
public:
    enum class ScreenState { Coming, ReadyToOpen, Opening, ReadyToClaim, Claiming };
    enum class CardRevealAnimStyle { PlaceThenReveal, RevealOnTheWay };
    enum class CardClaimAnimStyle { WaitNewOnes, AllAtTheSameTime };

    static Ref<CardPackOpeningScreen> Build(Node& parent);

    /// Opens the packs among the rewards, which must be in the inventory. The first takes the place of
    /// `transitionObject`, and destroys it.
    void HandlePacks(const std::vector<RewardModel>& allRewards, Action onComplete, Ref<Node> transitionObject = {});
    void HandlePack(const RewardModel& packReward, Action onComplete, Ref<Node> transitionObject = {});
    /// From a pack's opening until its cards are claimed.
    bool IsOpen() const { return _isOpen; }

    CardRevealAnimStyle cardRevealAnimStyle = CardRevealAnimStyle::PlaceThenReveal;
    CardClaimAnimStyle cardClaimAnimStyle = CardClaimAnimStyle::WaitNewOnes;

private:
    void HandleNextAvailablePack();
    void CompleteOpeningActivePack();
    void OpenScreen(OpenedCardPackViewModel model);
    void CloseScreen();
    void PrepareTargets();
    void OnTap();
    void ShowPrompt(ScreenState state, std::string text);
    void HidePrompt();
    Tween FadeBlackScreen(float alpha, float seconds);

    void SetupPackToOpen();
    void SetupPackCards();
    void BuildCardDisplayLayout();
    void StartPackComingAnim();
    void ShowTapToOpenBtn();
    void StartPackOpeningAnim();
    void FadeInCardVisuals();
    Routine PlayCardRevealAnimation();
    void DealCard(int index);
    void SkipOpeningAnimation();
    void ShowTapToClaimBtn() { ShowPrompt(ScreenState::ReadyToClaim, "Tap to Claim"); }

    void StartClaimingCardsAnim();
    Routine ClaimCardsCoroutine();
    Routine ClaimCards(std::vector<Ref<CardView>> cards, Ref<Node> starTarget, float interval);
    void OpenStarTargetVisuals(bool redirect);
    void OpenSideBar();
    void CloseSideBar();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Node> headerTransform;
    Ref<ui::Image> blackScreen;
    Ref<Node> fullscreenBtn;
    Ref<ui::Text> tapInfoText;
    Ref<Node> cardPackView;
    Ref<Node> cardHolder;
    Ref<ui::CanvasGroup> cardPackCoverCg;
    Ref<ui::Image> cardPackBackImage;
    Ref<ui::Image> cardPackFrontImage;
    Ref<ui::Image> cardPackCoverImage;
    Ref<Node> rays;
    Ref<ui::Particles> tearParticles;
    Ref<Node> cardDisplayMainContainer;
    Ref<ui::RectTransform> sideBar;
    Ref<ui::Text> sideBarText;
    Ref<Node> backpack;
    Ref<CardPackAlbumCompletedComponent> albumCompletedComponent;
    Ref<CardPackCollectionCompletedComponent> collectionCompletedComponent;
    Ref<Node> starContainer;

    std::vector<Ref<CardView>> _cards;
    /// The slots that the cards fly to, one for each.
    std::vector<Ref<Node>> _ghostCards;
    /// Under and over all the cards.
    Ref<Node> _cardGlows;
    Ref<Node> _cardSparkles;
    ScreenState _state = ScreenState::Coming;
    Tween _btnTextTween;
    Tween _openingSequence;
    Tween _autoOpen;
    Tween _blackFade;
    RoutineHandle _revealRoutine;
    int _cardsLeaving = 0;
    bool _isOpen = false;
    Ref<Node> _transitionObject;
    /// The first is the one being opened.
    std::vector<RewardModel> _packsToHandle;
    Action _onComplete;
    OpenedCardPackViewModel _activeViewModel;
};

}  // namespace vintral::CollectionSystem

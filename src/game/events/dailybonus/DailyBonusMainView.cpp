/*
 * Runs the board's flow as a chain of routines: TryOpen starts Intro, a tap that the manager
 * accepts starts Selection, and Selection ends in HandOver, which pays the reward and opens the
 * reward screen. The manager decides what was won and what the other boxes held; the view just
 * plays it. _isOpen and _isBusy gate the input, and the exits raise OnFlowCompleted, on which
 * DailyBonusLandingStep waits.
 */
#include "game/events/dailybonus/DailyBonusMainView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/dailybonus/DailyBonusBoxView.h"
#include "game/events/dailybonus/DailyBonusManager.h"
#include "game/events/dailybonus/DailyBonusRewardView.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

constexpr float IntroStartDelay = 0.1f;
/// The thump of the title and the description comes a little after each starts to move.
constexpr float ThumpDelay = 0.1f;
constexpr float BoxesIntroDelay = 0.15f;
constexpr float OthersOpenDelay = 0.5f;
constexpr float RewardScreenSizeMultiplier = 1.35f;

void Thump(Owner owner) {
    tween::DelayedCall(owner, ThumpDelay, [] {
        AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
        HapticManager::Instance()->PlaySoft();
    });
}

}  // namespace

void DailyBonusMainView::OnCreate() {
    HidePanel();
    for (int i = 0; i < Count(boxes); ++i) {
        boxes[i]->Initialize(i, [this](int index) { OnBoxClicked(index); });
    }
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(this, &DailyBonusMainView::OnCloseButtonClicked);
    // This is how DailyBonusLandingStep gets the view: it reads DailyBonusView from the context.
    LandingContextParts.Join("DailyBonusManager", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.DailyBonusView = this; });
    node.SetActive(false);
}

bool DailyBonusMainView::TryOpen() {
    if (DailyBonusManager::IsShownThisSession()) return false;
    _mgr = DailyBonusManager::Instance();
    if (!_mgr || !_mgr->IsInitialized() || !_mgr->HasPendingBoard()) return false;
    // The board counts as shown from here on, even if the player closes it without picking.
    _mgr->MarkShownThisSession();
    OpenRoot();
    PrepareFreshBoard();
    SetBoxesInteractable(false);
    StartRoutine(Intro());
    return true;
}

void DailyBonusMainView::OpenRoot() {
    if (_isOpen) return;
    node.SetActive(true);
    _isOpen = true;
    tween::Kill(panelGroup);
    panelGroup->alpha = 1;
    panelGroup->blocksInput = true;
    panelGroup->interactable = true;
    // The title starts out of place and the description at scale 0, ready for Intro; the layout
    // sets the title's path from 1500 down to 1000.
    if (title) ui::RectOf(*title).SetAnchoredY(headerStartY);
    if (description) description->SetLocalScale(0);
}

void DailyBonusMainView::PrepareFreshBoard() {
    // Selection leaves _isBusy set when it ends, so a new board has to clear it.
    _isBusy = false;
    for (const Ref<DailyBonusBoxView>& box : boxes) box->ResetVisual();
}

void DailyBonusMainView::SetBoxesInteractable(bool interactable) {
    for (const Ref<DailyBonusBoxView>& box : boxes) box->SetInteractable(interactable);
}

Routine DailyBonusMainView::Intro() {
    _isBusy = true;
    SetBoxesInteractable(false);
    co_await Seconds(IntroStartDelay);
    if (title) {
        tween::Kill(*title);
        ui::RectOf(*title).SetAnchoredY(headerStartY);
        const Tween slide = tween::AnchoredY(*title, headerEndY, headerMoveDur).Eased(headerMoveEase);
        // The thump is not awaited: it fires 0.1 seconds into the slide, which takes 0.4 by
        // default.
        Thump(this);
        co_await slide;
    }
    if (description) {
        tween::Kill(*description);
        description->SetLocalScale(0);
        const Tween grow = tween::Scale(*description, 1, descriptionScaleDur).Eased(descriptionScaleEase);
        Thump(this);
        co_await grow;
    }
    co_await Seconds(BoxesIntroDelay);
    for (const Ref<DailyBonusBoxView>& box : boxes) {
        box->PlayIntroAnimation();
        // The boxes start one after another. With nine boxes and 0.1 seconds between them, taps
        // open 0.9 seconds after the first box starts, as the last box is waited for too.
        if (boxIntroDelay > 0) co_await Seconds(boxIntroDelay);
    }
    _isBusy = false;
    SetBoxesInteractable(true);
}

void DailyBonusMainView::OnBoxClicked(int index) {
    if (!_isOpen || _isBusy) return;
    _mgr = DailyBonusManager::Instance();
    // A refused claim changes nothing here, so the boxes stay open to taps. An accepted one is
    // already saved with its reward before the first lid moves.
    if (!_mgr || !_mgr->ClaimSelectedIndex(index)) return;
    _isBusy = true;
    SetBoxesInteractable(false);
    StartRoutine(Selection());
}

Routine DailyBonusMainView::Selection() {
    const int picked = _mgr->RevealedSelectedIndex();
    // A copy, because the routine runs on over many frames while the manager may clear its own
    // list.
    const std::vector<DailyBonusReward> board(_mgr->RevealedBoardRewards().begin(), _mgr->RevealedBoardRewards().end());
    // A board of the wrong size or an index without a box cannot be shown, so the flow ends; the
    // saved grant is paid when the manager next initialises.
    if (Count(board) != DailyBonusRemoteConfig::BoardSize || !HasIndex(boxes, picked)) {
        AbandonFlow();
        co_return;
    }
    DailyBonusBoxView& pickedBox = *boxes[picked];
    for (const Ref<DailyBonusBoxView>& box : boxes) {
        if (box != &pickedBox) box->TweenBoxColor(dimColor, dimDur);
    }
    pickedBox.PlayOpenLid(lidEndOffset, lidEndZRot, lidOpenDur, lidEase);
    // The waits count from the start of a movement, not its end: the reward pops 0.15 seconds into
    // the lid's 0.6. With the default values HandOver begins after 0.15 + 0.35 + 0.5 + 0.35 = 1.35
    // seconds.
    co_await Seconds(selectedRewardDelay);

    RevealReward(pickedBox, board[picked], true);
    co_await Seconds(otherRewardsDelay);

    for (const Ref<DailyBonusBoxView>& box : boxes) {
        if (box != &pickedBox) box->PlayOpenLid(lidEndOffset, lidEndZRot, lidOpenDur, lidEase);
    }
    co_await Seconds(OthersOpenDelay);
    for (const Ref<DailyBonusBoxView>& box : boxes) {
        if (box != &pickedBox) RevealReward(*box, board[box->Index()], false);
    }
    co_await Seconds(toRewardUIDelay);
    co_await HandOver();
}

void DailyBonusMainView::RevealReward(DailyBonusBoxView& box, const DailyBonusReward& reward, bool won) {
    GoodType mapped{};
    if (!DailyBonusUtilities::TryMapGoodType(reward.rawGoodType, mapped)) {
        Log::Warning("Unknown good type {0}, please update mapping or remove mapping completely.", reward.rawGoodType);
    }
    const Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(
        static_cast<GoodType>(reward.rawGoodType), reward.amount, reward.coinEquivalent, false, false);
    // The box then stays empty. If it is the picked one, HandOver finds no reward in it and
    // abandons the flow.
    if (!icon) return;
    box.SpawnReward(icon, rewardStartScale);
    if (const Ref<DailyBonusRewardView> view = box.RewardView()) view->SetActiveState(won);
    box.PlayRewardPop(rewardUpAmount, rewardPopDur, won ? rewardEndScale : 1, rewardEase);
}

Routine DailyBonusMainView::HandOver() {
    const int picked = _mgr->RevealedSelectedIndex();
    const Ref<DailyBonusBoxView> box = HasIndex(boxes, picked) ? boxes[picked] : Ref<DailyBonusBoxView>();
    if (!box || !box->RewardRect()) {
        AbandonFlow();
        co_return;
    }
    // Read before the icon is destroyed; the reward screen's icon flies in from this position.
    const Vec3 from = box->RewardRect()->Position();
    box->DestroyRewardInstant();

    tween::Kill(panelGroup);
    co_await tween::Fade(panelGroup, 0, panelFadeOutDur).Eased(Ease::Linear);
    CloseRoot();

    // A copy again, since GrantRevealedRewardNow clears the revealed board.
    const DailyBonusReward reward = _mgr->RevealedBoardRewards()[picked];
    const RewardModel model{static_cast<GoodType>(reward.rawGoodType), reward.amount, reward.coinEquivalent};
    // Paid before the reward screen opens, so the payment does not depend on its callback.
    _mgr->GrantRevealedRewardNow();
    const SingleFlyInRewardRequest request("Daily Bonus Rewards", "Tap to Claim", model, from, node.Parent(),
                                           RewardScreenSizeMultiplier);
    // The view may be gone by the time the screen closes, hence the check on self.
    RewardUIManager::Instance()->Show(request, [self = Ref<DailyBonusMainView>(this)] {
        if (!self) return;
        self->CloseEntireView();
        self->OnFlowCompleted.Raise();
    });
}

void DailyBonusMainView::AbandonFlow() {
    CloseEntireView();
    OnFlowCompleted.Raise();
}

void DailyBonusMainView::OnCloseButtonClicked() {
    // Ignored during the intro and from an accepted pick onwards, so closing by hand is possible
    // just while the boxes wait for a tap.
    if (!_isOpen || _isBusy) return;
    CloseEntireView();
    OnFlowCompleted.Raise();
}

// Hides the panel but leaves the node active, unlike CloseEntireView, which HandOver leaves to the
// reward screen's callback.
void DailyBonusMainView::CloseRoot() {
    _isOpen = false;
    HidePanel();
}

void DailyBonusMainView::CloseEntireView() {
    _isOpen = false;
    tween::Kill(panelGroup);
    HidePanel();
    node.SetActive(false);
}

void DailyBonusMainView::HidePanel() {
    // Alpha alone would leave an invisible panel that still catches taps.
    panelGroup->blocksInput = false;
    panelGroup->interactable = false;
    panelGroup->alpha = 0;
}

}  // namespace vintral

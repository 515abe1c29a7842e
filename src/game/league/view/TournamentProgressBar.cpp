/*
 * Builds and drives the tournament's prize track: a bar that fills with tokens towards the current
 * card, and a panel that lists the cards. The bar is given its card id, token count and cards by
 * its caller, while the panel asks LeagueManager for them whenever it opens. Card ids serve as
 * zero-based positions, so an id equal to the number of cards means that the track is finished. A
 * jump in progress is played by one routine that waits in turn for a bar stage and a prize swap
 * per card. A tap on the bar opens or closes the panel, whose flags turn away calls made during
 * its animations.
 */
#include "game/league/view/TournamentProgressBar.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/LeagueSystemUtilities.h"

namespace vintral {
namespace {

constexpr std::string_view AllCompleted = "All Completed";
constexpr Vec2 CardSize{860, 200};
/// A tablet shows the prizes half as large again, so its cards are taller to hold them.
constexpr float TabletCardHeight = 260;
// Used both by the column's layout and by the height sum in BuildCards, which must agree for a
// short list to fit its cards.
constexpr float CardSpacing = 24;
/// The prizes' list grows with its cards up to this, and scrolls beyond it.
constexpr float MostListHeight = 1240;
/// The panel round the list: the ribbon's room above it and a margin below.
constexpr float ListTop = 190;
constexpr float ListFoot = 70;
/// Room above the first card for the grand prize's tag, and below the last for its shadow.
constexpr ui::Insets ListPadding{0, 44, 0, 24};
// How far a won prize climbs while it shrinks and fades out in IconSwap.
constexpr float IconRise = 120;
constexpr float IconLeaveSeconds = 0.35f;

// A goal is at least 1, because the bar divides by it: a configured target of 0 counts as 1.
int GoalOf(const LeagueRemoteConfig::Card& card) {
    return std::max(card.targetTokenCount, 1);
}

// Either manager may be absent, in which case its half of the feedback is skipped.
void TapFeedback(SoundName sound) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(sound);
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

/// A card's prize, laid out as it comes.
Ref<Node> AddReward(Node& parent, const LeagueRemoteConfig::Card& card) {
    // The result can be null, so callers test it before they scale or place it.
    const Ref<Node> icon =
        LeagueSystemUtilities::GetRewardObject(card.rewardGoodType, card.rewardAmount, card.coinEquivalent);
    if (icon) icon->SetParent(parent, false);
    return icon;
}

// Gives 860 x 200 on a phone and 860 x 260 on a tablet. Build and BuildCards both use it, so the
// measured list matches the cards in it.
Vec2 CardSizeHere() {
    return {CardSize.x, DeviceInfoHelper::IsTablet() ? TabletCardHeight : CardSize.y};
}

}  // namespace

// Lays out the card with placeholder content; Setup must follow to fill it in. The lock and the
// tick share one spot, and Setup shows exactly one of them.
Ref<TournamentProgressCardView> TournamentProgressCardView::Build(Node& parent) {
    const kit::Widget card = kit::Box(parent, CardSizeHere(), "ProgressCard");
    return AssembleOn<TournamentProgressCardView>(card, [&](TournamentProgressCardView& self, Node&) {
        const kit::Widget tile = kit::Tile(card, CardSizeHere());
        const kit::Widget number = kit::Disc(tile, 130, kit::Frame).At(ui::Left, {100, 0});
        self.cardNumberImage = number;
        self.cardNumberText = kit::Label(number, "1", 60);
        self.rewardContainer = kit::Box(tile, {200, 160}, "rewardContainer").At(40, 0);
        // This multiplies with the scale that Setup gives the prize: 0.55 x 1.5 = 0.825 on a
        // tablet, and 0.55 x 1.059, about 0.58, on a phone.
        self.rewardContainer->SetLocalScale(0.55f);
        self.grandPrizeTag = kit::Tag(tile, "Grand Prize", kit::Reward, {260, 64}).At(ui::Top, {0, 10});
        self.lockImage = kit::Icon(tile, "lock", 100).At(ui::Right, {-100, 0});
        self.tickImage = kit::Icon(tile, "check", 110).At(ui::Right, {-100, 0});
    });
}

void TournamentProgressCardView::Setup(const LeagueRemoteConfig::Card& card, int displayNumber, bool isCompleted,
                                       bool isLastCard) {
    if (cardNumberText) cardNumberText->SetText(std::to_string(displayNumber));
    if (tickImage) tickImage->SetActive(isCompleted);
    if (lockImage) lockImage->SetActive(!isCompleted);
    if (grandPrizeTag) grandPrizeTag->SetActive(isLastCard);
    if (!rewardContainer) return;
    // Emptied before anything else, so a second Setup does not stack prizes. A completed card
    // leaves the container empty and hidden.
    rewardContainer->DestroyChildren();
    rewardContainer->SetActive(!isCompleted);
    if (isCompleted) return;
    if (const Ref<Node> icon = AddReward(*rewardContainer, card))
        icon->SetLocalScale(DeviceInfoHelper::IsTablet() ? 1.5f : 1.059f);
}

// The panel is built hidden and without cards; Open fills it and shows it.
Ref<TournamentProgressPanelView> TournamentProgressPanelView::Build(Node& parent) {
    const kit::Widget root = kit::Group(parent, "TournamentProgressPanel").Hidden();
    return AssembleOn<TournamentProgressPanelView>(root, [&](TournamentProgressPanelView& self, Node&) {
        self.rootGameObject = root;
        self.blackScreen = kit::Dim(root, 1);
        // The full height, 190 + 1240 + 70 = 1500, is a starting value that BuildCards replaces
        // once it knows the number of cards.
        const kit::Widget panel = kit::Panel(root, {980, ListTop + MostListHeight + ListFoot}).At(0, -40);
        self.panelRectTransform = panel;
        self.panelCanvasGroup = &panel->Add<ui::CanvasGroup>();
        kit::Ribbon(panel, "Tournament Prizes", kit::Accent, {680, 160}).At(ui::Top, {0, 20});
        // The offset is to the list's middle, so half its height is added to ListTop: 190 + 620 =
        // 810 below the panel's top. BuildCards repeats this sum with the real height.
        const kit::Widget list = kit::Box(panel, {900, MostListHeight}).At(ui::Top, {0, -ListTop - MostListHeight / 2});
        const kit::Widget content = kit::ScrollColumn(list, {}, CardSpacing);
        content->Get<ui::StackLayout>()->padding = ListPadding;
        self.scrollRectContent = content;
        // The scroll view sits on the content's parent, and the list box is the parent of that;
        // BuildCards relies on this nesting to resize the list.
        self.scrollRect = content->Parent()->Get<ui::ScrollView>();
        kit::ExitButton(panel, "closeButton")
            .At(ui::TopRight, {-30, -30})
            .OnClick(self, &TournamentProgressPanelView::Close);
    });
}

// Rebuilds the cards from the manager's present state, then plays the opening. Nothing changes on
// screen if the manager or the cards are missing.
void TournamentProgressPanelView::Open() {
    if (_isAnimating) return;
    if (!_leagueManager) _leagueManager = LeagueManager::Instance();
    if (!_leagueManager) return;
    const int tournamentId = _leagueManager->LastJoinedTournamentId();
    const std::vector<LeagueRemoteConfig::Card>* cards = _leagueManager->GetProgressCards(tournamentId);
    if (!cards || cards->empty()) {
        return Log::Warning("[TournamentProgressPanelView] No progress cards found for tournament {0}.", tournamentId);
    }
    const int current = _leagueManager->GetCurrentCardId();
    // With five cards the ids run from 0 to 4, so a current id of 5 means that the last one is
    // done.
    const bool allCompleted = current >= static_cast<int>(cards->size());
    BuildCards(*cards, current, allCompleted);

    if (rootGameObject) rootGameObject->SetActive(true);
    // Set as the opening starts and cleared when the closing ends, so IsOpen is true through both
    // animations.
    _isOpen = true;
    _isAnimating = true;
    if (panelRectTransform) panelRectTransform->SetLocalScale(openScaleStart);
    if (panelCanvasGroup) panelCanvasGroup->alpha = 0;
    if (blackScreen) {
        // Made clear before it is activated, so that it fades in rather than appearing at full
        // strength for a moment.
        blackScreen->color = blackScreen->color.WithAlpha(0);
        blackScreen->node.SetActive(true);
    }
    _animSequence.Kill();
    _animSequence = tween::Sequence(this);
    if (panelCanvasGroup) _animSequence.Join(tween::Fade(panelCanvasGroup, 1, fadeDuration));
    if (blackScreen) _animSequence.Join(tween::Fade(blackScreen, blackScreenMaxAlpha, fadeDuration));
    if (panelRectTransform) {
        // The growth runs together with the fades, and the settling follows it: 0.85 to 1.05 in
        // 0.25 s, then to 1 in 0.15 s, 0.4 s in all with the default values.
        _animSequence.Join(tween::Scale(panelRectTransform, openScaleOvershoot, scaleUpDuration).Eased(Ease::OutCubic));
        _animSequence.Append(tween::Scale(panelRectTransform, 1, scaleDownDuration).Eased(Ease::InOutSine));
    }
    // Until this runs, both Open and Close return at once. The scroll waits for it too, so the
    // card is measured with the panel at its final scale.
    _animSequence.OnComplete([this, current, allCompleted] {
        _isAnimating = false;
        ScrollToCurrent(current, allCompleted);
    });
}

// Does nothing while an animation runs or when the panel is already closed, so it may be called at
// any time.
void TournamentProgressPanelView::Close() {
    if (_isAnimating || !_isOpen) return;
    _isAnimating = true;
    _animSequence.Kill();
    _animSequence = tween::Sequence(this);
    if (panelCanvasGroup) _animSequence.Join(tween::Fade(panelCanvasGroup, 0, fadeDuration));
    if (blackScreen) _animSequence.Join(tween::Fade(blackScreen, 0, fadeDuration));
    if (panelRectTransform) {
        _animSequence.Join(tween::Scale(panelRectTransform, openScaleStart, scaleUpDuration).Eased(Ease::InCubic));
    }
    // The nodes are switched off after the fade, since hiding them earlier would cut it short.
    _animSequence.OnComplete([this] {
        if (rootGameObject) rootGameObject->SetActive(false);
        if (blackScreen) blackScreen->node.SetActive(false);
        _isOpen = false;
        _isAnimating = false;
    });
}

// Needs ids that run from 0 to the count less one. With three cards and a current id of 1 it
// builds ids 2, 1 and 0, numbered 3, 2 and 1: id 2 gets the grand prize tag, id 1 is kept for
// scrolling and id 0 is ticked.
void TournamentProgressPanelView::BuildCards(const std::vector<LeagueRemoteConfig::Card>& cards, int current,
                                             bool allCompleted) {
    if (!scrollRectContent) return;
    scrollRectContent->DestroyChildren();
    // Forgotten along with the destroyed cards; it stays empty when every card is completed.
    _currentCardRect = {};
    const int count = static_cast<int>(cards.size());
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        const Ref<TournamentProgressCardView> view = TournamentProgressCardView::Build(*scrollRectContent);
        view->Setup(*card, card->id + 1, card->id < current || allCompleted, card->id + 1 == count);
        if (card->id == current && !allCompleted) _currentCardRect = view->node;
    }
    // A few cards take a short panel rather than one that is mostly empty.
    const float cardsHeight = count * CardSizeHere().y + std::max(count - 1, 0) * CardSpacing + ListPadding.Total().y;
    // Three phone cards need 3 x 200 + 2 x 24 + 68 = 716, which is used as it is. Six need 1388,
    // so the list stops at 1240 and scrolls.
    const float listHeight = std::min(MostListHeight, cardsHeight);
    if (Node* const list = scrollRect ? scrollRect->node.Parent() : nullptr) {
        // The middle moves as the height changes, which keeps the list's top edge in place under
        // the ribbon.
        ui::RectOf(*list).SetHeight(listHeight).SetAnchoredY(-ListTop - listHeight / 2);
    }
    if (panelRectTransform) ui::RectOf(*panelRectTransform).SetHeight(ListTop + listHeight + ListFoot);
}

// Goes to one end for a finished track and to the other for the first card; otherwise it brings
// the current card to the middle of the viewport.
void TournamentProgressPanelView::ScrollToCurrent(int current, bool allCompleted) {
    if (!scrollRect) return;
    // The cards are new, so their positions must be worked out before the current one is measured.
    ui::RebuildLayout(scrollRectContent);
    if (allCompleted) return scrollRect->SetPosition(1);
    if (current == 0) return scrollRect->SetPosition(0);
    if (!_currentCardRect) return;
    Node& viewport = scrollRect->node;
    const float cardY = viewport.InverseTransformPoint(ui::RectOf(_currentCardRect).WorldCenter()).y;
    const float middle = ui::RectOf(viewport).LocalRect().Center().y;
    // A card whose y is 300 above the middle lowers the offset by 300. The range is raised to at
    // least 0 because std::clamp needs its upper bound not to be below its lower one.
    scrollRect->SetOffset(std::clamp(scrollRect->Offset() + middle - cardY, 0.0f, std::max(scrollRect->Range(), 0.0f)));
}

Ref<TournamentProgressBarController> TournamentProgressBarController::Build(Node& parent,
                                                                            Ref<TournamentProgressPanelView> panel) {
    const kit::Widget bar = kit::Box(parent, {820, 150}, "TournamentProgressBar");
    return AssembleOn<TournamentProgressBarController>(bar, [&](TournamentProgressBarController& self, Node&) {
        self.progressPanel = panel;
        const kit::Widget track = kit::ProgressBar(bar, {620, 80}, kit::Go).At(ui::Left, {330, -10});
        // The label comes with the progress bar, and is found even if it is inactive.
        self.progressBarText = track->GetInChildren<ui::Text>(Inactive::Include);
        self.progressBarFillImage = track->Get<ui::Slider>();
        const kit::Widget prize = kit::Box(bar, {150, 150}, "reward").At(ui::Right, {-80, 0});
        kit::Halo(prize, 220);
        self.rewardIconContainer = kit::Box(prize, {}, "rewardIconContainer");
        // The prize inside rests at scale 1, so this alone sets its size in the bar. SetRewardIcon
        // and IconSwap both end at that scale.
        self.rewardIconContainer->SetLocalScale(0.5f);
        kit::TapArea(bar, "progressButton").OnClick(self, &TournamentProgressBarController::OnSelfButtonClicked);
    });
}

// Replaces the prize at once, without animation; a null card just clears it.
void TournamentProgressBarController::SetRewardIcon(const LeagueRemoteConfig::Card* card) {
    if (!rewardIconContainer) return;
    rewardIconContainer->DestroyChildren();
    if (!card) return;
    if (const Ref<Node> icon = AddReward(*rewardIconContainer, *card)) {
        ui::RectOf(icon).SetAnchored({});
        icon->SetLocalScale(1);
    }
}

void TournamentProgressBarController::ShowAllCompleted() {
    if (progressBarFillImage) progressBarFillImage->SetValueSilently(1);
    if (progressBarText) progressBarText->SetText(std::string(AllCompleted));
    SetRewardIcon(nullptr);
}

// Shows a state without animation. An empty list leaves the bar untouched, a negative id counts as
// the first card, and an id past the end shows the finished state.
void TournamentProgressBarController::SetProgressImmediate(int cardId, int tokenCount,
                                                           const std::vector<LeagueRemoteConfig::Card>& cards) {
    if (cards.empty()) return;
    if (cardId >= static_cast<int>(cards.size())) return ShowAllCompleted();
    const LeagueRemoteConfig::Card& card = cards[std::max(cardId, 0)];
    const int goal = GoalOf(card);
    if (progressBarFillImage) {
        // The fill is held between 0 and 1 while the text keeps the count as given: 12 tokens for
        // a goal of 10 fill the bar and read 12/10.
        progressBarFillImage->SetValueSilently(std::clamp(static_cast<float>(tokenCount) / goal, 0.0f, 1.0f));
    }
    if (progressBarText) progressBarText->SetText(fmt::format("{0}/{1}", tokenCount, goal));
    SetRewardIcon(&card);
}

// Replaces a catch-up that is still running. CatchUp calls onComplete at its end, even for an
// empty list; StopCatchUp does not call it.
void TournamentProgressBarController::PlayCatchUpSequence(int fromCardId, int fromTokenCount, int toCardId,
                                                          int toTokenCount,
                                                          const std::vector<LeagueRemoteConfig::Card>& cards,
                                                          Action onComplete) {
    StopCatchUp();
    _catchUpRoutine =
        StartRoutine(CatchUp(fromCardId, fromTokenCount, toCardId, toTokenCount, cards, std::move(onComplete)));
}

void TournamentProgressBarController::StopCatchUp() {
    _catchUpRoutine.Stop();
    // Clearing the handle makes IsCatchingUp false straight away.
    _catchUpRoutine = {};
}

// The cards are taken by value because the routine outlives the call that started it, and the
// pointer passed to IconSwap must stay valid while it waits.
Routine TournamentProgressBarController::CatchUp(int fromCardId, int fromTokenCount, int toCardId, int toTokenCount,
                                                 std::vector<LeagueRemoteConfig::Card> cards, Action onComplete) {
    if (cards.empty()) {
        if (onComplete) onComplete();
        co_return;
    }
    const int count = static_cast<int>(cards.size());
    int card = std::max(fromCardId, 0);
    int start = fromTokenCount;
    // With goals of 10, 20 and 30, going from card 0 with 5 tokens to card 2 with 3 plays 5 to 10,
    // a swap, 0 to 20, a swap, then 0 to 3 of 30.
    while (card < toCardId && card < count) {
        co_await StartRoutine(BarStage(start, GoalOf(cards[card]), GoalOf(cards[card])));
        // Null after the last card, so its prize leaves and none takes its place.
        const LeagueRemoteConfig::Card* next = card + 1 < count ? &cards[card + 1] : nullptr;
        co_await StartRoutine(IconSwap(next));
        // Emptied after the swap, so the bar stays full while the won prize flies off.
        if (progressBarFillImage) progressBarFillImage->SetValueSilently(0);
        if (progressBarText && next) progressBarText->SetText(fmt::format("0/{0}", GoalOf(*next)));
        ++card;
        start = 0;
    }
    if (card < count) {
        co_await StartRoutine(BarStage(start, toTokenCount, GoalOf(cards[card])));
    } else {
        ShowAllCompleted();
    }
    // Cleared before the callback, so that the callback sees the catch-up as over and can start
    // another without its handle being wiped here.
    _catchUpRoutine = {};
    if (onComplete) onComplete();
}

// Moves the bar and its text evenly over StageSeconds, which is the same for a small and a large
// gain. From 5 to 10 of 10, halfway through, the value is 7.5: the text reads 7/10 and the bar
// stands at 0.75.
Routine TournamentProgressBarController::BarStage(int from, int to, int goal) {
    if (!progressBarFillImage || !progressBarText) co_return;
    from = std::clamp(from, 0, goal);
    to = std::clamp(to, 0, goal);
    int shown = from;
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / StageSeconds, 0.0f, 1.0f);
        const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
        // The text is rewritten when the whole number changes, not on every frame.
        if (static_cast<int>(value) != shown) {
            shown = static_cast<int>(value);
            progressBarText->SetText(fmt::format("{0}/{1}", shown, goal));
        }
        progressBarFillImage->SetValueSilently(std::clamp(value / static_cast<float>(goal), 0.0f, 1.0f));
        if (elapsed >= StageSeconds) break;
        co_await NextStep();
    }
    // Writes the exact end values, whatever rounding the last step left.
    progressBarText->SetText(fmt::format("{0}/{1}", to, goal));
    progressBarFillImage->SetValueSilently(std::clamp(static_cast<float>(to) / static_cast<float>(goal), 0.0f, 1.0f));
}

// Sends the old prize up and away while the new one pops in, and ends when both are done. Either
// may be missing.
Routine TournamentProgressBarController::IconSwap(const LeagueRemoteConfig::Card* next) {
    if (!rewardIconContainer) co_return;
    // Read before the new prize is added, since an empty container would otherwise give the new
    // one back as the old.
    const Ref<Node> old =
        rewardIconContainer->Children().empty() ? Ref<Node>() : Ref<Node>(rewardIconContainer->Children().front());
    Ref<Node> fresh;
    if (next) {
        fresh = AddReward(*rewardIconContainer, *next);
        // Starts at nothing, so it stays unseen until its tween makes it grow.
        if (fresh) fresh->SetLocalScale(0);
    }
    const Sequence swap = tween::Sequence(this);
    if (old) {
        ui::CanvasGroup* group = old->Get<ui::CanvasGroup>().Get();
        // The fade needs a canvas group, which the prize may not have yet.
        if (!group) group = &old->Add<ui::CanvasGroup>();
        group->alpha = 1;
        TapFeedback(SoundName::MagicNeedleTap);
        const float y = ui::RectOf(old).Anchored().y;
        swap.Insert(0, tween::AnchoredY(old, y + IconRise, IconLeaveSeconds).Eased(Ease::OutCubic));
        swap.Insert(0, tween::Scale(old, 0, IconLeaveSeconds).Eased(Ease::Linear));
        swap.Insert(0,
                    tween::Fade(Ref<ui::CanvasGroup>(group), 0, IconLeaveSeconds).Eased(Ease::Linear).OnComplete([old] {
                        if (old) old->Destroy();
                    }));
    }
    if (fresh) {
        // Grows past full size in 0.25 s and settles by 0.45 s, overlapping the old prize's exit,
        // which ends at 0.35 s.
        swap.Insert(0, tween::Scale(fresh, 1.25f, 0.25f).Eased(Ease::OutBack));
        swap.Insert(0.25f, tween::Scale(fresh, 1, 0.2f).Eased(Ease::OutBack));
    }
    co_await swap;
}

// Switches the panel between open and closed. A tap during its animation still gives the sound and
// haptic, but the panel ignores it.
void TournamentProgressBarController::OnSelfButtonClicked() {
    if (!progressPanel) return Log::Warning("[TournamentProgressBarController] progressPanel reference is null.");
    TapFeedback(SoundName::ButtonTap);
    if (progressPanel->IsOpen()) return progressPanel->Close();
    progressPanel->Open();
}

void TournamentProgressBarController::ClosePanel() {
    if (progressPanel) progressPanel->Close();
}

}  // namespace vintral

/*
 * Draws the ladder of advert steps and plays what each watched advert changes on it. Open notes
 * the steps already reached, then sets the bar's range, builds the markers and places the value. A
 * click asks the manager for an advert, and the answer returns through OnAdAnswered, which moves
 * the bar, plays the newly reached steps and refreshes the button. The manager owns the count and
 * the window; the popup keeps only the thresholds already celebrated and the goods to show on
 * Close.
 */
#include "game/events/watchparty/WatchPartyPopUp.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSystem.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"

namespace vintral {
namespace {

constexpr float SliderTweenSeconds = 0.4f;
// Shorter than GoodFlySeconds, so when several steps are played together the next one starts while
// the goods of the last are still flying.
constexpr float ClaimStagger = 0.25f;
constexpr float TickPopSeconds = 0.3f;
// Well under GoodPile, so a rising copy stops short of the place of the good above it.
constexpr float GoodRise = 50;
constexpr float GoodFlySeconds = 0.6f;
constexpr float GoodStagger = 0.1f;
/// From one good of a pile to the next above, with their amounts between.
constexpr float GoodPile = 150;

/// Puts a marker at its share of the bar's length, keeping its height.
void PlaceAlong(Node& marker, float normalizedPosition) {
    // The share becomes the horizontal anchor, so the marker follows the bar's length without any
    // width being known here. A step of 3 on a ladder of 10 gets anchor x 0.3.
    const Ref<ui::RectTransform> rect = marker.Get<ui::RectTransform>();
    const Ref<ui::RectTransform> parent = marker.Parent() ? marker.Parent()->Get<ui::RectTransform>() : nullptr;
    if (!rect || !parent) return;
    const float x = std::clamp(normalizedPosition, 0.0f, 1.0f);
    rect->SetAnchors({x, rect->AnchorMin().y}, {x, rect->AnchorMax().y});
    // Any offset left from the build would shift the marker away from its anchor.
    rect->SetAnchoredX(0);
}

}  // namespace

// Remembers whether the step was already reached, which later keeps PlayClaimAnimation from
// playing it again. A tag is set up once, when BuildStepMarkers makes it.
void WatchPartyStepTag::Setup(int reqAdCount, bool isCompleted, float normalizedPosition) {
    _wasCompletedOnSetup = isCompleted;
    PlaceAlong(node, normalizedPosition);
    UpdateState(reqAdCount, isCompleted);
}

// The tick and the number exclude each other. The tick is handled first, so a tag without a text
// still shows it, and the number is rewritten only while it is visible.
void WatchPartyStepTag::UpdateState(int reqAdCount, bool isCompleted) {
    if (tickImage) tickImage->SetActive(isCompleted);
    if (!adToWatchText) return;
    if (!isCompleted) adToWatchText->SetText(std::to_string(reqAdCount));
    adToWatchText->node.SetActive(!isCompleted);
}

void WatchPartyStepTag::PlayClaimAnimation() {
    // The exchange runs only for a step that was not reached at setup; it marks the animation as
    // played, so a second call returns here.
    if (_wasCompletedOnSetup || std::exchange(_hasPlayed, true)) return;
    if (adToWatchText) adToWatchText->node.SetActive(false);
    if (!tickImage) return;
    tickImage->SetActive(true);
    // Starts from nothing, so the tween has the whole way to 1 to grow.
    tickImage->SetLocalScale(Vec3(0));
    tween::Scale(tickImage, 1, TickPopSeconds).Eased(Ease::OutBack);
}

void WatchPartyStepRewardCase::Setup(bool isCompleted, float normalizedPosition,
                                     const std::vector<ShopGood>& stepRewards) {
    _wasCompletedOnSetup = isCompleted;
    PlaceAlong(node, normalizedPosition);
    // The goods stand in a pile above the tag, the first at the foot.
    for (size_t i = 0; i < stepRewards.size(); ++i) {
        // The height comes from the index in the list, so a good without an icon leaves its place
        // in the pile empty. Three goods stand at 0, 150 and 300.
        if (const Ref<Node> icon =
                GoodPrefabManagerSO::AddGoodIcon(node, stepRewards[i], WatchPartyStepRewardCase::GoodSize)) {
            icon->SetLocalPosition({0, GoodPile * static_cast<float>(i), 0});
        }
    }
}

void WatchPartyStepRewardCase::PlayClaimAnimation() {
    if (_wasCompletedOnSetup || std::exchange(_hasPlayed, true)) return;
    // The children are gathered before any copying, because each copy is added to this same node
    // and would otherwise join the list being walked.
    std::vector<Ref<Node>> goods;
    for (Node* child : node.Children()) goods.emplace_back(child);
    for (size_t i = 0; i < goods.size(); ++i) {
        if (!goods[i]) continue;
        Node& copy = goods[i]->Copy(node);
        copy.SetLocalPosition(goods[i]->LocalPosition());
        copy.SetLocalScale(goods[i]->LocalScale());
        // One group on the copy fades the icon and everything under it together.
        auto& group = copy.GetOrAdd<ui::CanvasGroup>();
        // With three goods the copies start at 0, 0.1 and 0.2 seconds, and the last is gone after
        // 0.8.
        const float delay = static_cast<float>(i) * GoodStagger;
        tween::LocalMove(copy, Axis::Y, copy.LocalPosition().y + GoodRise, GoodFlySeconds)
            .Eased(Ease::InBack)
            .Delayed(delay);
        // The fade shares its length and delay with the move, so destroying the copy at its end
        // does not cut the rise short.
        tween::Fade(Ref<ui::CanvasGroup>(group), 0, GoodFlySeconds)
            .Eased(Ease::InBack)
            .Delayed(delay)
            .OnComplete([doomed = Ref<Node>(copy)] {
                if (doomed) doomed->Destroy();
            });
    }
}

// The manager's events are static and outlive the popup, so each subscription made here has its
// match in OnDisable. Enabling again also restores the timer subscription that OnCycleExpired
// drops.
void WatchPartyPopUp::OnEnable() {
    PopUpBase::OnEnable();
    WatchPartyManager::OnTimerChanged.Subscribe(this, &WatchPartyPopUp::UpdateTimerDisplay);
    WatchPartyManager::OnCycleExpired.Subscribe(this, &WatchPartyPopUp::OnCycleExpired);
}

void WatchPartyPopUp::OnDisable() {
    WatchPartyManager::OnTimerChanged.Unsubscribe(this);
    WatchPartyManager::OnCycleExpired.Unsubscribe(this);
    PopUpBase::OnDisable();
}

void WatchPartyPopUp::Open() {
    PopUpBase::Open();
    // Emptied before the manager is looked up, so an opening without one cannot carry over goods
    // from an earlier session.
    _sessionRewards.clear();
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!manager) return;
    manager->RecordPopUpSeen();
    // A snapshot of the thresholds reached before this session. PlayNewlyCompletedSteps skips
    // these, so only steps reached while the popup is open are celebrated and collected.
    _completedThresholdsOnOpen.clear();
    for (const WatchPartyStep& step : manager->GetOrderedSteps()) {
        if (manager->IsStepCompleted(&step)) _completedThresholdsOnOpen.push_back(step.requiredAdWatchCount);
    }
    // The range has to be set before SetSlider gives the bar its value, and the markers divide by
    // the same maximum as the range.
    SetupSlider();
    BuildStepMarkers();
    SetSlider(false);
    UpdateCompletionState();
    UpdateTimerDisplay();
    const int level = PlayerData::LevelNumber();
    AnalyticsManager::Event("offer_shown", level, Params::New().Set("type", "watch_party_pop_up").Set("level", level));
}

void WatchPartyPopUp::Close() {
    PopUpBase::Close();
    // The goods were paid as each step was reached; this only shows them, and shows nothing for none.
    if (const Ref<RewardUIManager> rewards = RewardUIManager::Instance()) {
        rewards->Show(GridRewardRequest("Watch Party Rewards", "Tap to Claim", _sessionRewards));
    }
    // Cleared only once the request has been built from the list; the next opening then starts
    // with nothing collected.
    _sessionRewards.clear();
}

void WatchPartyPopUp::SetupSlider() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!progressSlider || !manager) return;
    // An empty ladder still gets a range of 0 to 1 rather than one with no length.
    progressSlider->SetRange(0, static_cast<float>(std::max(manager->GetMaxRequiredWatchCount(), 1)));
}

void WatchPartyPopUp::SetSlider(bool animate) {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!progressSlider || !manager) return;
    const auto total = static_cast<float>(manager->TotalAdWatchCount());
    // On opening, the bar stands at the count at once; the tween is for an advert just watched.
    if (!animate) return progressSlider->SetValueSilently(total);
    // Runs from where the bar stands now, so an advert answered during an earlier tween does not
    // make it jump back. The slider is checked at each step because it may be gone before the
    // tween ends.
    tween::Float(this, progressSlider->Value(), total, SliderTweenSeconds, [slider = progressSlider](float value) {
        if (slider) slider->SetValueSilently(value);
    }).Eased(Ease::OutQuad);
}

void WatchPartyPopUp::BuildStepMarkers() {
    // Only the markers kept in the two lists are destroyed, not all the container's children,
    // since the progress bar lives in the same container.
    for (const Ref<WatchPartyStepTag>& tag : _stepTags) {
        if (tag) tag->node.Destroy();
    }
    for (const Ref<WatchPartyStepRewardCase>& rewardCase : _rewardCases) {
        if (rewardCase) rewardCase->node.Destroy();
    }
    _stepTags.clear();
    _rewardCases.clear();
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!manager || !rewardStepsContainer || manager->GetOrderedSteps().empty()) return;
    // The same maximum as in SetupSlider, so the bar's fill ends exactly at a tag when its count
    // is reached: with a largest step of 10, a count of 5 fills half the bar and the tag for 5
    // sits at 0.5.
    const float largest = static_cast<float>(std::max(1, manager->GetMaxRequiredWatchCount()));
    for (const WatchPartyStep& step : manager->GetOrderedSteps()) {
        const bool completed = manager->TotalAdWatchCount() >= step.requiredAdWatchCount;
        const float position = static_cast<float>(step.requiredAdWatchCount) / largest;
        const Ref<WatchPartyStepRewardCase> rewardCase = WatchPartyStepRewardCase::Build(*rewardStepsContainer);
        rewardCase->Setup(completed, position, step.Goods());
        // Both lists are filled in the order of the manager's steps. PlayNewlyCompletedSteps
        // relies on that to match a step, its tag and its goods by index.
        _rewardCases.push_back(rewardCase);
        const Ref<WatchPartyStepTag> tag = WatchPartyStepTag::Build(*rewardStepsContainer);
        tag->Setup(step.requiredAdWatchCount, completed, position);
        _stepTags.push_back(tag);
    }
}

void WatchPartyPopUp::UpdateCompletionState() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!manager || !watchAdButton) return;
    // A finished ladder hides the button altogether, while one that is merely unavailable keeps it
    // visible but locked.
    if (manager->AreAllStagesCompleted()) {
        watchAdButton->node.SetActive(false);
        watchAdButton->interactable = false;
        if (descriptionText) {
            descriptionText->SetText(
                "<color=#FFD700>Congratulations!</color> You've completed all the steps and earned amazing "
                "rewards!\nCome back later for more.");
            // Back to full size first, so a punch cut off halfway by another call does not leave
            // its scale as the new base.
            descriptionText->node.SetLocalScale(Vec3(1));
            tween::PunchScale(descriptionText->node, Vec3(0.1f), 0.35f, 6, 0.5f);
        }
        return;
    }
    // Puts back the text that the congratulations replaced, since a later window starts the ladder
    // again in the same popup.
    if (descriptionText && !_descriptionDefault.empty()) descriptionText->SetText(_descriptionDefault);
    watchAdButton->node.SetActive(true);
    watchAdButton->interactable = manager->CanWatchAd();
}

void WatchPartyPopUp::UpdateTimerDisplay() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!timerText) return;
    engine::TimeSpan remaining;
    // The remaining time is filled by the condition before it is formatted. Without a manager or
    // an Active window the text is emptied, so no old time stays on show.
    timerText->SetText(manager && manager->TryGetActiveRemaining(remaining)
                           ? TimeDisplayFormatter::FormatRemaining(remaining)
                           : std::string());
}

void WatchPartyPopUp::OnCycleExpired() {
    // The last shown time stays as it is until the popup is enabled again. The popup itself stays
    // open, so goods collected so far are still shown on Close.
    WatchPartyManager::OnTimerChanged.Unsubscribe(this);
    if (watchAdButton) watchAdButton->interactable = false;
}

void WatchPartyPopUp::OnWatchAdClicked() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!manager || !manager->CanWatchAd() || _isWatchingAd) return;
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    // Availability is asked before the button is locked, so a click without an advert ends in a
    // toast and leaves the button ready for another try.
    if (!ads || !ads->adsManager || !ads->adsManager->IsRewardedAdAvailable()) {
        UIToast::ShowIfIdle(node, "No available ads right now. Try again later.",
                            {.StartOffset = _toastStartOffset,
                             .Rise = ToastRise,
                             .FadeIn = ToastFadeIn,
                             .RiseDuration = ToastRiseDuration,
                             .FadeOut = ToastFadeOut,
                             .FontSize = ToastFontSize,
                             .TextColor = colors::White});
        return;
    }
    // Set before the request, so that an answer given at once, inside the call, is not overwritten
    // and the flag does not stay on.
    _isWatchingAd = true;
    if (watchAdButton) watchAdButton->interactable = false;
    // The answer may come after the popup is gone, hence the check on the reference.
    manager->RequestWatchAd([self = Ref<WatchPartyPopUp>(this)](bool watched) {
        if (self) self->OnAdAnswered(watched);
    });
}

void WatchPartyPopUp::OnAdAnswered(bool watched) {
    _isWatchingAd = false;
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    if (!watched || !manager) {
        if (watchAdButton) watchAdButton->interactable = true;
        return;
    }
    // The advert is already counted when the answer arrives, so the bar, the steps and the button
    // all read the new total from the manager.
    SetSlider(true);
    PlayNewlyCompletedSteps();
    UpdateCompletionState();
    if (watchAdButton) watchAdButton->interactable = manager->CanWatchAd();
    AnalyticsManager::Event(
        "offer_watched_ad", PlayerData::LevelNumber(),
        Params::New().Set("type", "watch_party_rw_completed").Set("total_watch_count", manager->TotalAdWatchCount()));
}

// Expects a manager; OnAdAnswered has checked for one before calling. Celebrates each step that
// the count has reached and that is not yet among the noted thresholds.
void WatchPartyPopUp::PlayNewlyCompletedSteps() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    const std::vector<WatchPartyStep>& steps = manager->GetOrderedSteps();
    float delay = 0;
    for (size_t i = 0; i < _stepTags.size() && i < steps.size(); ++i) {
        const WatchPartyStep& step = steps[i];
        const Ref<WatchPartyStepTag> tag = _stepTags[i];
        const Ref<WatchPartyStepRewardCase> rewardCase = i < _rewardCases.size() ? _rewardCases[i] : nullptr;
        if (!tag || !manager->HasPlayerData() || manager->TotalAdWatchCount() < step.requiredAdWatchCount ||
            std::ranges::find(_completedThresholdsOnOpen, step.requiredAdWatchCount) !=
                _completedThresholdsOnOpen.end()) {
            continue;
        }
        // Collected for the display on Close only; nothing is paid here.
        for (const ShopGood& good : step.Goods())
            _sessionRewards.push_back({good.goodType, good.amount, good.coinEquivalent});
        // The first newly reached step plays at once, a second 0.25 seconds later. The markers are
        // checked when the call fires, as a new opening may have replaced them by then.
        tween::DelayedCall(this, delay, [tag, rewardCase] {
            if (tag) tag->PlayClaimAnimation();
            if (rewardCase) rewardCase->PlayClaimAnimation();
            HapticManager::Instance()->PlayMedium();
            AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
        }).Unscaled();
        // Keeps the next advert from celebrating this step again. With steps at 3 and 5, the third
        // advert plays 3, the fourth plays nothing and the fifth plays only 5.
        _completedThresholdsOnOpen.push_back(step.requiredAdWatchCount);
        AnalyticsManager::Event("offer_claimed_reward", PlayerData::LevelNumber(),
                                Params::New()
                                    .Set("type", "watch_party_reward_claimed")
                                    .Set("required_watch_count", step.requiredAdWatchCount)
                                    .Set("step_index", static_cast<int>(i)));
        delay += ClaimStagger;
    }
    for (size_t i = 0; i < _stepTags.size() && i < steps.size(); ++i) {
        if (_stepTags[i]) {
            _stepTags[i]->UpdateState(steps[i].requiredAdWatchCount,
                                      manager->TotalAdWatchCount() >= steps[i].requiredAdWatchCount);
        }
    }
}

}  // namespace vintral

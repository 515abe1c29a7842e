/*
 * Carries the solved daily puzzle from the last finished bobbin to the return scene. Initialize
 * sets the count, NotifyBobbinCompleted brings it down, and at zero Open marks the day and pays
 * the coins before the show begins. The Opening routine then fades in the panel, and a second
 * later its contents and buttons. Pressing on plays the coin flight if there was a reward and ends
 * in ReloadScene, which works out whether the calendar should open before it leaves.
 */
#include "game/daily/screens/DailyPuzzleCompleted.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Typewriter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSystem.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

using DailyPuzzleSystem::PlayDailyHaptic;
using DailyPuzzleSystem::PlayDailySound;

constexpr float BlackAlpha = 0.99f;
constexpr float BlackFadeSeconds = 0.25f;
constexpr float ButtonsFadeSeconds = 0.25f;
constexpr float ButtonsDelay = 1;
constexpr float CoinFlightBeforeCount = 0.9f;
constexpr float CoinCountSeconds = 1;
// Counted from the press: the flight takes 0.9 seconds and the count 1 more, so the figure is done
// at 1.9, just before the scene is left.
constexpr float LeaveAfterPress = 2;
/// The days of a month's first three chests when the configuration names none.
constexpr int FallbackChestDays[] = {7, 14, 21};

void ShowGroup(ui::CanvasGroup& group, float seconds, Ease ease) {
    group.node.SetActive(true);
    group.interactable = true;
    group.blocksInput = true;
    tween::Fade(group, 1, seconds).Eased(ease);
}

}  // namespace

// Takes away input along with the alpha, and leaves the node's active state to the caller.
void DailyPuzzleCompleted::HideGroup(ui::CanvasGroup& group) {
    group.alpha = 0;
    group.interactable = false;
    group.blocksInput = false;
}

void DailyPuzzleCompleted::OnAwakeEvent() {
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    ResolveCoinRewardFromRemoteConfig();
    // The three groups are used without a test, so they have to be set before the screen wakes.
    HideGroup(*panelCanvasGroup);
    panelCanvasGroup->node.SetActive(false);
    HideGroup(*insideCanvasGroup);
    HideGroup(*buttonsCanvasGroup);
    if (blackScreen) blackScreen->node.SetActive(false);
    if (confetti) confetti->SetActive(false);
}

void DailyPuzzleCompleted::ResolveCoinRewardFromRemoteConfig() {
    const int reward = DailyPuzzleRemoteConfig::LoadFromRemote().coinReward;
    // A remote value of -5 is kept as 0. Without a reward the amount is hidden and the button
    // shows its plain text instead.
    coinCount = std::max(0, reward);
    if (reward > 0) {
        if (nextButtonText) nextButtonText->SetNumber(coinCount);
        return;
    }
    for (const Ref<Node>& shown : disabledCoinAmountObject) {
        if (shown) shown->SetActive(false);
    }
    if (nextText) nextText->SetActive(true);
}

// A total of zero or less leaves the screen uninitialised, so reports of finished bobbins are
// ignored rather than opening it.
void DailyPuzzleCompleted::Initialize(int totalBobbins) {
    _remainingBobbins = totalBobbins;
    _opened = false;
    _initialized = totalBobbins > 0;
}

void DailyPuzzleCompleted::SetPicture(std::vector<DailyPicture::Stitch> stitches, float spacing) {
    const bool shown = !stitches.empty();
    if (picture) {
        picture->Show(std::move(stitches), spacing);
        picture->node.SetActive(shown);
    }
    // The yarn ball stands in when there are no stitches, and also when there is no picture to
    // draw them.
    if (yarnBall) yarnBall->SetActive(!shown || !picture);
}

void DailyPuzzleCompleted::NotifyBobbinCompleted() {
    if (!_initialized || _opened) return;
    // With a total of 3 the third call brings the count to 0 and opens the screen; later calls
    // stop at the opened flag.
    if (--_remainingBobbins <= 0) Open();
}

void DailyPuzzleCompleted::DebugComplete() {
    if (_opened) return;
    _initialized = true;
    _remainingBobbins = 0;
    Open();
}

void DailyPuzzleCompleted::Open() {
    if (_opened) return;
    _opened = true;
    // Puts time back to normal speed before the routine starts its waits and fades.
    Time::SetScale(1);
    FireDailyJamCompletedEvent();
    MarkActiveDateAsSolved();
    // Paid with the solve, so that leaving the app during the screen's show loses nothing. The bar shows the old
    // balance until the coins fly in.
    if (coinCount > 0) Inventory::Coin.Add(coinCount, "daily_puzzle_completed", false);
    StartRoutine(Opening());
}

void DailyPuzzleCompleted::MarkActiveDateAsSolved() {
    const std::optional<DateTime> date = DailyPuzzleSystem::ActiveDate();
    if (!date) return;
    const int solvedBefore = DailyPuzzleProgress::CountSolvedInMonth(date->Year(), date->Month());
    // The month's count is read and stored before the day is marked, so a newly solved day is left
    // out of it: with 6 days solved before, 6 is stored and the count stands at 7 afterwards.
    Prefs::SetInt(std::string(PreCompletedCountKeyPrefix) + DailyPuzzleProgress::MonthSuffix(*date), solvedBefore);
    DailyPuzzleProgress::MarkSolved(*date);
}

Routine DailyPuzzleCompleted::Opening() {
    co_await Seconds(openDelay);
    if (coinBarInGame) coinBarInGame->node.SetActive(false);
    if (blackScreen) {
        blackScreen->node.SetActive(true);
        tween::Fade(blackScreen, BlackAlpha, BlackFadeSeconds).Eased(Ease::Linear);
    }
    panelCanvasGroup->node.SetActive(true);
    panelCanvasGroup->interactable = true;
    panelCanvasGroup->blocksInput = true;
    // The title starts typing once the panel has faded in, so that its first letters are not lost
    // in the fade.
    tween::Fade(panelCanvasGroup, 1, fadeDuration).Eased(Ease::InOutSine).OwnedBy(this).OnComplete([this] {
        if (wellDoneText) {
            if (const Ref<ui::Typewriter> typing = wellDoneText->node.Get<ui::Typewriter>()) typing->Play();
        }
    });
    if (confetti) confetti->SetActive(true);
    PlayDailyHaptic(&HapticManager::PlayFailure);
    PlayDailySound(SoundName::WellDone);

    co_await Seconds(ButtonsDelay);
    ShowGroup(*insideCanvasGroup, ButtonsFadeSeconds, Ease::InOutSine);
    ShowGroup(*buttonsCanvasGroup, ButtonsFadeSeconds, Ease::InOutSine);
    // Takes the reward, already paid in Open, off the shown figure, so that
    // CoinIncreaseWithTweenInvoke has it to count back up.
    if (coinCount > 0 && coinBar) coinBar->DecreaseCoinsTextForCoinAnimate(coinCount);
}

void DailyPuzzleCompleted::OnContinuePressed() {
    // The flag is not cleared again, so a second press can neither replay the coins nor leave
    // twice.
    if (_continuePressed) return;
    _continuePressed = true;
    if (nextButton) nextButton->interactable = false;
    if (coinCount < 1) {
        ReloadScene();
        return;
    }
    CoinAnimate();
}

void DailyPuzzleCompleted::CoinAnimate() {
    PlayDailyHaptic(&HapticManager::PlaySuccess);
    if (coinSpawner) {
        coinSpawner->node.SetActive(true);
        coinSpawner->StartSpawning(0);
    }
    CallAfter(CoinFlightBeforeCount, &DailyPuzzleCompleted::CoinIncreaseWithTweenInvoke);
    CallAfter(LeaveAfterPress, &DailyPuzzleCompleted::ReloadScene);
}

void DailyPuzzleCompleted::CoinIncreaseWithTweenInvoke() {
    if (coinBar) coinBar->TweenCoinsText(coinCount, CoinCountSeconds);
}

void DailyPuzzleCompleted::ReloadScene() {
    if (returnSceneName.empty()) return;
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    // The interstitial needs the remote switch on and an ads manager at hand, and is skipped for a
    // player who came in by the rewarded way.
    if (remote && remote->dailyPuzzleWinInterstitialEnabled && !DailyPuzzleSystem::WasEnteredWithRewarded() && ads &&
        ads->adsManager) {
        ads->adsManager->InterstitialShow(InterstitialAdSource::InSideLoop, "inter_daily_jam_completed");
    }
    // Kept in a static, so the answer outlives this screen when the scene changes.
    DailyPuzzleMainButtonController::OpenCalendarOnReturn = WillGrantChestAfterSolve();
    DailyPuzzleSystem::LeaveForScene(*this, gameLoading, returnSceneName);
}

// Relies on MarkActiveDateAsSolved having run, so that today is in the total. One chest that is
// reached, has rewards and is unclaimed is enough for true.
bool DailyPuzzleCompleted::WillGrantChestAfterSolve() const {
    const std::optional<DateTime> date = DailyPuzzleSystem::ActiveDate();
    if (!date) return false;
    const int solved = DailyPuzzleProgress::CountSolvedInMonth(date->Year(), date->Month());
    const int days = DateTime::DaysInMonth(date->Year(), date->Month());
    const std::string month = DailyPuzzleProgress::MonthSuffix(*date);
    const std::vector<DailyPuzzleRemoteConfig::ChestEntry> chests = DailyPuzzleRemoteConfig::LoadFromRemote().chests;
    for (int index = 0; index < CalendarChestSlotCount; ++index) {
        const bool listed = HasIndex(chests, index);
        // The last chest takes the whole month whatever the configuration lists, which also keeps
        // the index within the three fallback days.
        int required = index == CalendarChestSlotCount - 1 ? days
                       : listed                            ? chests[index].requiredDay
                                                           : FallbackChestDays[index];
        // In a month of 30 days a required day of 40 becomes 30 and one of 0 becomes 1, so a chest
        // can neither lie out of reach nor be due before the first solve.
        required = std::clamp(required, 1, days);
        const bool hasRewards = listed && !chests[index].rewards.empty();
        if (solved >= required && hasRewards && !DailyPuzzleProgress::IsChestClaimed(month, index)) return true;
    }
    return false;
}

void DailyPuzzleCompleted::LoadReturnScene() {
    Scenes::Load(returnSceneName);
}

void DailyPuzzleCompleted::FireDailyJamCompletedEvent() {
    DailyPuzzleSystem::SendDailyEvent("dailyjam_completed");
}

std::string DailyPuzzleCompleted::FormatLevelId(std::string_view activeDate) {
    return DailyPuzzleSystem::FormatLevelId(activeDate);
}

}  // namespace vintral

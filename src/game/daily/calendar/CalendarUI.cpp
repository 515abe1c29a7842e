/*
 * Builds the month's grid of days, selects one that can be played and starts it, free or after a
 * rewarded advert. Enabling rebuilds the cells from the saved progress, and the selection made
 * then sets the play button, its pulse and the advert badge. Starting a day writes it to Prefs and
 * flushes the store before the scene load is scheduled. The handlers taken on enabling are dropped
 * on disabling, where the timer and the pulse stop too.
 */
#include "game/daily/calendar/CalendarUI.h"

#include "engine/store/Store.h"
#include "engine/ui/Effects.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSystem.h"
#include "game/daily/calendar/CalendarProgressBar.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/menu/PlayButtonDisabledTapRelay.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

constexpr float PulseLegSeconds = 0.5f;
// Counted from the start of one beat to the start of the next: two legs of 0.5 s move, then 2 s
// are still.
constexpr float PulseCycleSeconds = 3;
constexpr float BadgePulseAngle = 10;
constexpr Vec2 ToastRestPlace{0, -362};
constexpr float ToastTopY = 210;
constexpr float ToastFadeInSeconds = 0.2f;
constexpr float ToastRiseSeconds = 2;
constexpr float ToastFadeOutSeconds = 0.25f;

// The time of day is cut off first and the sign dropped, so 23:00 and 01:00 of the next day are 1
// apart in either order.
int DaysApart(DateTime a, DateTime b) {
    return std::abs((a.Date() - b.Date()).Days());
}

}  // namespace

void CalendarUI::OnEnable() {
    // The year's levels are read the first time the calendar opens, not with the home screen.
    if (!levelDatabase) levelDatabase = &DailyPuzzleSystem::DailyPuzzleLevelDatabase::Shipped();
    // Subscribed before Initialize runs below, so that a reward screen asked for during it already
    // hides the calendar.
    if (progressBar) progressBar->RewardPanelShown.Subscribe(this, &CalendarUI::Hide);
    const DateTime today = DailyPuzzleProgress::Today();
    // Set here and nowhere else: a calendar left open past the end of a month keeps the month it
    // opened with until it is enabled again.
    _displayedMonth = DateTime::Utc(today.Year(), today.Month(), 1);
    BuildCalendar(today);
    UpdateTimerText();
    _timer = StartRoutine(RefreshTimer());
    if (progressBar) progressBar->Initialize(_displayedMonth);
    UpdateSolvedCount();

    // Unsubscribing first leaves one handler even if this object was still subscribed; two would
    // start the puzzle twice on one tap.
    playButton->onClick.Unsubscribe(this);
    playButton->onClick.Subscribe(this, &CalendarUI::OnPlayButtonClicked);
    _disabledTapRelay = playButton->node.Get<PlayButtonDisabledTapRelay>();
    if (!_disabledTapRelay) _disabledTapRelay = playButton->node.Add<PlayButtonDisabledTapRelay>();
    _disabledTapRelay->OnDisabledTapped.Unsubscribe(this);
    _disabledTapRelay->OnDisabledTapped.Subscribe(this, &CalendarUI::OnPlayButtonDisabledTapped);
    exitButton->onClick.Unsubscribe(this);
    exitButton->onClick.Subscribe(this, &CalendarUI::OnExitButtonClicked);
}

void CalendarUI::OnDisable() {
    _timer.Stop();
    if (progressBar) progressBar->RewardPanelShown.Unsubscribe(this);
    playButton->onClick.Unsubscribe(this);
    exitButton->onClick.Unsubscribe(this);
    if (_disabledTapRelay) _disabledTapRelay->OnDisabledTapped.Unsubscribe(this);
    StopPulse();
}

// Renews the grid and the selection, not the solved count or the bar. A hidden calendar can skip
// it, because enabling builds the grid anyway.
void CalendarUI::RebuildCalendar() {
    if (!node.IsActive()) return;
    BuildCalendar(DailyPuzzleProgress::Today());
}

void CalendarUI::BuildCalendar(DateTime today) {
    monthTitleText->SetText(_displayedMonth.ToString("MMMM"));
    gridContainer->DestroyChildren();
    // The list and the selection still refer to the cells just destroyed. If no day turns out to
    // be playable, the selection stays null, and the code that reads it checks for that.
    _cells.clear();
    _selected = nullptr;
    const int days = DateTime::DaysInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    for (int day = 1; day <= days; ++day) {
        const DateTime date = DateTime::Utc(_displayedMonth.Year(), _displayedMonth.Month(), day);
        const Ref<CalendarDayCell> cell = CalendarDayCell::Build(*gridContainer);
        cell->Setup(date, GetCellState(date, today), [this](DateTime clicked) { OnDayCellSelected(clicked); });
        _cells.push_back(cell);
    }
    SelectNearestPlayable(today);
}

// The order of the tests matters. With today the 10th, the 11th is Locked before anything else is
// asked, the 10th is Today until it is solved and Solved from then on, and an open 9th is
// Unsolved. With the debug switch on, an open 11th falls through to Unsolved and so becomes
// playable.
DayCellState CalendarUI::GetCellState(DateTime date, DateTime today) {
    if (date.Date() > today.Date() && !DailyPuzzleProgress::IsDebugSwitchOn(DebugUnlockAllKey)) {
        return DayCellState::Locked;
    }
    if (IsSolved(date)) return DayCellState::Solved;
    if (date.Date() == today.Date()) return DayCellState::Today;
    return DayCellState::Unsolved;
}

void CalendarUI::SelectNearestPlayable(DateTime today) {
    Ref<CalendarDayCell> nearest;
    for (const Ref<CalendarDayCell>& cell : _cells) {
        if (cell->State() != DayCellState::Today && cell->State() != DayCellState::Unsolved) continue;
        // Today is at distance 0 and wins while it is unsolved. The comparison is strict, so the
        // earlier day keeps a tie: with the 10th solved and both the 9th and the 11th open, the
        // 9th is chosen.
        if (!nearest || DaysApart(cell->Date(), today) < DaysApart(nearest->Date(), today)) nearest = cell;
    }
    _hasPlayableDays = static_cast<bool>(nearest);
    if (nearest) {
        nearest->SetSelected(true);
        _selected = nearest;
    }
    SetPlayInteractable(_hasPlayableDays);
    if (_hasPlayableDays) {
        StartPulse();
    } else {
        StopPulse();
    }
    UpdateRewardBadge();
}

// Decides both the badge and the path a tap on play takes, so the two agree. With today the 10th,
// the 9th gives true, and the 10th gives false until its free play is marked as used. Without a
// selection it is false, which hides the badge.
bool CalendarUI::IsRewardedRequiredForSelectedDate() const {
    if (!_selected) return false;
    const DateTime date = _selected->Date();
    if (date.Date() != DailyPuzzleProgress::Today()) return true;
    return IsTodayFreeUsed(date);
}

bool CalendarUI::IsSolved(DateTime date) {
    return DailyPuzzleProgress::IsSolved(date);
}

bool CalendarUI::IsTodayFreeUsed(DateTime date) {
    return DailyPuzzleProgress::IsTodayFreeUsed(date);
}

void CalendarUI::MarkTodayFreeUsed(DateTime date) {
    DailyPuzzleProgress::MarkTodayFreeUsed(date);
}

std::string CalendarUI::FormatLevelId(std::string_view activeDate) {
    if (activeDate.empty()) return {};
    const std::optional<DateTime> date = DateTime::Parse(activeDate);
    if (!date) return std::string(activeDate);
    std::string month = date->ToString("MMMM");
    // The letter is taken as unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(month, month.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return fmt::format("{}_{}", month, date->Day());
}

void CalendarUI::UpdateRewardBadge() {
    rwImage->SetActive(IsRewardedRequiredForSelectedDate());
}

void CalendarUI::OnDayCellSelected(DateTime date) {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    for (const Ref<CalendarDayCell>& cell : _cells) {
        const bool isChosen = cell->Date() == date;
        cell->SetSelected(isChosen);
        if (isChosen) _selected = cell;
    }
    UpdateRewardBadge();
}

void CalendarUI::OnPlayButtonClicked() {
    if (!_selected || !levelDatabase) return;
    const DateTime date = _selected->Date();
    if (!levelDatabase->HasLevelForDate(date)) return;
    if (const auto haptics = HapticManager::Instance()) haptics->PlayHeavy();

    if (!IsRewardedRequiredForSelectedDate()) {
        // The free play is spent on starting, not on solving, so another try at today goes by way
        // of the advert.
        MarkTodayFreeUsed(date);
        DailyPuzzleMainButtonController::EnteredWithRewarded = false;
        StartDailyPuzzle(date);
        return;
    }
    if (DailyPuzzleProgress::IsDebugSwitchOn(DebugSkipRewardedAdsKey)) {
        DailyPuzzleMainButtonController::EnteredWithRewarded = true;
        StartDailyPuzzle(date);
        return;
    }
    AnalyticsManager::Event(
        "rw_ad_tapped", PlayerData::LevelNumber(),
        Params::New().Set("type", "daily_jam").Set("level_id", FormatLevelId(DailyPuzzleProgress::DayKey(date))));
    // Switched off while the advert is awaited, so that a second tap does not ask for another one.
    SetPlayInteractable(false);
    _isAdvertPending = true;
    // The date is captured by value: the day that was paid for starts, even if another cell is
    // selected before the answer comes.
    const auto onResult = [this, date](bool isRewarded) {
        _isAdvertPending = false;
        if (isRewarded) {
            DailyPuzzleMainButtonController::EnteredWithRewarded = true;
            StartDailyPuzzle(date);
            return;
        }
        SetPlayInteractable(true);
        ShowNoConnectionToast();
    };
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    // With no advert system the answer is given at once as unrewarded, so the button comes back on
    // and the toast shows, just as after a failed advert.
    if (!ads || !ads->adsManager) return onResult(false);
    ads->adsManager->ShowRewardedAd(RewardedAdCategory::Level, RewardedAdSource::SpecialLevel, "daily_puzzle_play",
                                    this, onResult);
}

void CalendarUI::StartDailyPuzzle(DateTime date) {
    StopPulse();
    Prefs::SetString(ActivePuzzleDateKey, DailyPuzzleProgress::DayKey(date));
    // The day of the month alone, 7 for 7 November, so the date key above is needed to tell the
    // month and year.
    Prefs::SetInt(ActivePuzzleLevelKey, date.Day());
    engine::Store::Flush();
    // Inactive nodes are searched too, since a loading screen may be hidden until it is opened.
    // The result is kept for later calls.
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    if (gameLoading) gameLoading->OpenForDailyPuzzle();
    CallAfter(SceneLoadDelay, &CalendarUI::LoadDailyScene);
}

void CalendarUI::LoadDailyScene() {
    Scenes::Load(DailyPuzzleSceneName);
}

// Speaks when the button is off because no day is left to play; while an advert is awaited, a tap
// stays silent.
void CalendarUI::OnPlayButtonDisabledTapped() {
    if (_isAdvertPending || _hasPlayableDays) return;
    ShowToastIfIdle(node, "Come back tomorrow to play more levels!");
}

void CalendarUI::OnExitButtonClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
    Hide();
}

// Falls back to the component's own node when no root is set.
void CalendarUI::Hide() {
    (root ? *root : node).SetActive(false);
}

void CalendarUI::SetPlayInteractable(bool interactable) {
    playButton->interactable = interactable;
}

void CalendarUI::UpdateTimerText() {
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    // The month ends at the first instant of the next one in UTC, and AddMonths carries December
    // into January. At noon on 28 November the text reads 2d 12h; once the end has passed it stays
    // at 0d 0h instead of going negative.
    const DateTime end = DateTime::Utc(_displayedMonth.Year(), _displayedMonth.Month(), 1).AddMonths(1);
    const TimeSpan left = end - now;
    timerText->SetText(left > TimeSpan() ? fmt::format("{0}d {1}h", left.Days(), left.Hours()) : "0d 0h");
}

void CalendarUI::UpdateSolvedCount() {
    const int solved = DailyPuzzleProgress::CountSolvedInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    const int days = DateTime::DaysInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    solvedCountText->SetText(fmt::format("{}/{}", solved, days));
}

// Waits before the first update because OnEnable has just written the text. The loop has no end of
// its own; OnDisable stops it through _timer.
Routine CalendarUI::RefreshTimer() {
    for (;;) {
        co_await Seconds(TimerRefreshInterval);
        UpdateTimerText();
    }
}

void CalendarUI::StartPulse() {
    // A pulse already running is ended first, otherwise two routines would scale the same button.
    StopPulse();
    _pulse = StartRoutine(Pulse());
}

void CalendarUI::StopPulse() {
    _pulse.Stop();
    _pulseScale.Kill();
    _pulseBadge.Kill();
    // A killed tween leaves the button at whatever size it had reached, so the size is put back by
    // hand.
    playButton->node.SetLocalScale(Vec3(1));
}

Routine CalendarUI::Pulse() {
    for (;;) {
        Node& play = playButton->node;
        play.SetLocalScale(Vec3(1));
        _pulseScale = tween::Sequence(play)
                          .Append(tween::Scale(play, PlayButtonPulseScale, PulseLegSeconds).Eased(Ease::InOutSine))
                          .Append(tween::Scale(play, 1.0f, PulseLegSeconds).Eased(Ease::InOutBack))
                          .AppendCallback([this] {
                              if (playButtonShine) playButtonShine->Play();
                          });
        // Runs beside the scaling with legs of the same length: the badge is tilted 10 degrees
        // when the button is at 1.03, and both are back at rest after 1 s.
        _pulseBadge =
            tween::Sequence(*rwImage)
                .Append(tween::LocalRotate(*rwImage, {0, 0, BadgePulseAngle}, PulseLegSeconds).Eased(Ease::InOutSine))
                .Append(tween::LocalRotate(*rwImage, {0, 0, 0}, PulseLegSeconds).Eased(Ease::InOutBack));
        co_await Seconds(PulseCycleSeconds);
    }
}

void CalendarUI::ShowNoConnectionToast() {
    if (!noConnectionToastText) return;
    // A toast may still be on its way from an earlier failure. Both tweens are ended so that they
    // do not move and fade the plate against the new ones, or hide it early.
    _toastFade.Kill();
    _toastRise.Kill();
    // The words ride on their plate, which moves and fades with them.
    Node& toast = *noConnectionToastText->node.Parent();
    const Ref<ui::CanvasGroup> group = toast.GetOrAdd<ui::CanvasGroup>();
    noConnectionToastText->color = colors::White;
    group->alpha = 0;
    ui::RectOf(toast).SetAnchored(ToastRestPlace);
    toast.SetActive(true);
    // Fades in for 0.2 s, holds for 1.8 s and fades out for 0.25 s. The rise below runs beside it
    // for 2 s, so the fading out begins as the plate reaches the top.
    _toastFade = tween::Sequence(toast)
                     .Append(tween::Fade(group, 1, ToastFadeInSeconds).Eased(Ease::InOutSine))
                     .AppendInterval(ToastRiseSeconds - ToastFadeInSeconds)
                     .Append(tween::Fade(group, 0, ToastFadeOutSeconds).Eased(Ease::InOutSine))
                     .OnComplete([this] {
                         Node& plate = *noConnectionToastText->node.Parent();
                         ui::RectOf(plate).SetAnchored(ToastRestPlace);
                         plate.SetActive(false);
                     });
    _toastRise = tween::AnchoredY(toast, ToastTopY, ToastRiseSeconds).Eased(Ease::InOutBack);
}

}  // namespace vintral

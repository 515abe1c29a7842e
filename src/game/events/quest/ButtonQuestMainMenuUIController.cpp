#include "game/events/quest/ButtonQuestMainMenuUIController.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/MainMenuPlaces.h"

namespace vintral {
namespace {

// Out of sight above the screen's top edge.
constexpr float ClosedY = 272;
constexpr float OpenSeconds = 1;
constexpr float CloseSeconds = 0.5f;

// The countdown wakes rarely while the end is far.
constexpr float LongWaitSeconds = 60;
constexpr float MediumWaitSeconds = 30;
constexpr float ShortWaitSeconds = 1;

float WaitFor(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1) return LongWaitSeconds;
    if (remaining.TotalHours() >= 1) return MediumWaitSeconds;
    return ShortWaitSeconds;
}

}  // namespace

void ButtonQuestMainMenuUIController::OnCreate() {
    HomeShowsButtonQuest.Join("ButtonQuestMainMenuUIController", *this, [this] { return _isUIActive; });
    MainMenuOpening.Join("ButtonQuestMainMenuUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ButtonQuestMainMenuUIController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("ButtonQuestManager", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.ButtonQuest = this; });
    DoubleRewardManager::OnStarted.Subscribe(this, [this](TimeSpan left) { RefreshDoubleRewardTag(left); });
    DoubleRewardManager::OnTick.Subscribe(this, [this](TimeSpan left) { RefreshDoubleRewardTag(left); });
    DoubleRewardManager::OnEnded.Subscribe(this, [this] { RefreshDoubleRewardTag(TimeSpan()); });
}

void ButtonQuestMainMenuUIController::OnStart() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (manager && manager->IsInitialized) return TakeManager();
    _isUIActive = false;
    node.SetActive(false);
    ButtonQuestManager::OnManagerInitialized.Subscribe(this, &ButtonQuestMainMenuUIController::TakeManager);
}

void ButtonQuestMainMenuUIController::OnDestroy() {
    ButtonQuestManager::OnManagerInitialized.Unsubscribe(this);
    ButtonQuestManager::OnStateChanged.Unsubscribe(this);
    DoubleRewardManager::OnStarted.Unsubscribe(this);
    DoubleRewardManager::OnTick.Unsubscribe(this);
    DoubleRewardManager::OnEnded.Unsubscribe(this);
    StopTimerLoop();
}

void ButtonQuestMainMenuUIController::TakeManager() {
    ButtonQuestManager::OnManagerInitialized.Unsubscribe(this);
    if (std::exchange(_hasManager, true)) return;
    ButtonQuestManager::OnStateChanged.Subscribe(this, &ButtonQuestMainMenuUIController::OnStateChanged);
    InitUI();
    StartOrStopTimerLoop();
}

void ButtonQuestMainMenuUIController::InitUI() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    _isUIActive = manager && manager->ShouldShowSystem();
    node.SetActive(_isUIActive);
    if (!_isUIActive) return;
    // The widget has no replay of a win yet, so it draws the quest as the win left it; the win's record stays for
    // the win screen, and its rewards are paid at the next launch.
    RefreshHeader();
    RefreshDoubleRewardTag(DoubleRewardManager::Instance()->Remaining());
    if (_isHomeOpen) Open();
}

void ButtonQuestMainMenuUIController::RefreshHeader() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager) return;
    int card = manager->CurrentCardId();
    if (!manager->GetCardById(card) && manager->CardCount() > 0) card = std::min(card, manager->CardCount() - 1);
    const ButtonQuestManager::Card* current = manager->GetCardById(card);
    const int target = current ? std::max(current->targetTokenCount, 1) : 1;
    DrawHeader(card, manager->CurrentTokenCount(), target, manager->CurrentMultiplier(), true);
}

void ButtonQuestMainMenuUIController::DrawHeader(int cardId, int tokens, int target, int multiplier,
                                                 bool packBubbleClickable) {
    multiplierText->SetText(fmt::format("x{}", multiplier));
    progressBarText->SetText(fmt::format("{}/{}", tokens, target));
    progressBarFill->SetValueSilently(std::clamp(float(tokens) / float(std::max(target, 1)), 0.0f, 1.0f));
    progressBarRewardContainer->DestroyChildren();
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    const ButtonQuestManager::Card* card = manager ? manager->GetCardById(cardId) : nullptr;
    if (!card) return;
    const ShopGood reward{static_cast<GoodType>(card->rewardGoodType), card->rewardAmount, card->coinEquivalent};
    GoodPrefabManagerSO::AddGoodIcon(*progressBarRewardContainer, reward, rewardIconSize, false, packBubbleClickable);
}

void ButtonQuestMainMenuUIController::Open() {
    // The home screen may open before the quest has been worked out: the widget then slides in once it shows.
    _isHomeOpen = true;
    if (!_isUIActive) return;
    _slide.Kill();
    _slide = tween::AnchoredY(rectTransform, openYValue, OpenSeconds).Eased(Ease::InOutBack);
}

void ButtonQuestMainMenuUIController::Close() {
    _isHomeOpen = false;
    if (!_isUIActive) return;
    _slide.Kill();
    _slide = tween::AnchoredY(rectTransform, ClosedY, CloseSeconds).Eased(Ease::InOutBack).OnComplete([this] {
        StopTimerLoop();
        node.SetActive(false);
    });
}

void ButtonQuestMainMenuUIController::OnStateChanged(CycleState) {
    ApplyVisibility();
    StartOrStopTimerLoop();
}

void ButtonQuestMainMenuUIController::ApplyVisibility() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    _isUIActive = manager && manager->ShouldShowSystem() && manager->CurrentState() == CycleState::Active;
    if (!_isUIActive) {
        StopTimerLoop();
        SetTimerText({});
    }
    node.SetActive(_isUIActive);
}

void ButtonQuestMainMenuUIController::StartOrStopTimerLoop() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!_isUIActive || !manager || manager->CurrentState() != CycleState::Active) {
        StopTimerLoop();
        SetTimerText({});
        return;
    }
    if (!_timerRoutine) _timerRoutine = StartRoutine(TimerLoop());
}

void ButtonQuestMainMenuUIController::StopTimerLoop() {
    _timerRoutine.Stop();
    _timerRoutine = {};
}

void ButtonQuestMainMenuUIController::SetTimerText(const std::string& text) {
    timerText->SetText(text);
}

Routine ButtonQuestMainMenuUIController::TimerLoop() {
    for (;;) {
        const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
        if (!manager || manager->CurrentState() != CycleState::Active) {
            SetTimerText({});
            co_await Seconds(ShortWaitSeconds);
            continue;
        }
        TimeSpan remaining;
        if (manager->TryGetRemainingOrRecalculate(remaining)) {
            SetTimerText(FormatRemaining(remaining));
            co_await Seconds(WaitFor(remaining));
            continue;
        }
        // The window is over: the recalculation has moved the state on, and a hidden widget stops this loop.
        SetTimerText(FormatRemaining(TimeSpan()));
        ApplyVisibility();
        co_await Seconds(ShortWaitSeconds);
    }
}

std::string ButtonQuestMainMenuUIController::FormatRemaining(TimeSpan remaining) {
    return TimeDisplayFormatter::FormatRemaining(remaining);
}

void ButtonQuestMainMenuUIController::RefreshDoubleRewardTag(TimeSpan remaining) {
    doubleRewardTagRoot->SetActive(remaining > TimeSpan());
}

}  // namespace vintral

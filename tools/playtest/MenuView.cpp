#include "playtest/MenuView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/quest/ButtonQuestView.h"
#include "game/kit/OverlayMark.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/league/popups/LeagueDowngradePopup.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpBase.h"
#include "game/races/rope/KnittingRaceMainMenuFailView.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/token/VidEdudMainMenuFailView.h"
#include "game/races/token/VidEdudRunView.h"
#include "playtest/Census.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

constexpr auto PlayButtonPath = "PlayButton/box/playButton";
/// Longer than the pause between two popups of a landing.
constexpr double QuietSeconds = 1.5;
constexpr int MostPresses = 40;
/// A level's intro popups open a moment after its reveal, and one after another.
constexpr double IntroSeconds = 1;
constexpr int MostPopups = 20;

bool IsLanding() {
    return std::ranges::any_of(FindEverywhere<MainMenuLandingSequenceRunner>(),
                               [](const auto& runner) { return runner->IsRunning(); });
}

/// The landing has taken the player to the collections tab, and waits for them to leave it.
bool IsOnTour() {
    return BottomMenu::Instance() && BottomMenu::Instance()->IsCollectionsPanelOpen() && IsLanding();
}

/// A screen over the menus that is marked as one, and that can be tapped away.
bool IsOverlayShowing() {
    return std::ranges::any_of(FindEverywhere<kit::OverlayMark>(), [](const auto& mark) {
        return FindPressable(fmt::format("{}/{}", mark->node.name, mark->dismiss)).has_value();
    });
}

template <class Popup>
bool IsOpen() {
    return std::ranges::any_of(FindEverywhere<Popup>(), [](const auto& popup) { return popup->IsOpen(); });
}

/// The quest's reward screen is its own, and waits for a tap anywhere.
constexpr auto QuestRewardPath = "ButtonQuestRewardUI/fullScreenButton";

bool IsQuestRewardShowing() {
    return FindPressable(QuestRewardPath).has_value();
}

/// The quest's cards, which a new window's landing opens on its own and closes only with their exit.
constexpr auto QuestCardsExitPath = "ButtonQuestView/panel/exitButton";
/// Longer than the cards' tour to the top of the list takes, before their exit can be pressed.
constexpr double QuestTourSeconds = 10;

bool IsQuestTourRunning() {
    return IsOpen<ButtonQuestView>() && !FindPressable(QuestCardsExitPath);
}

/// The races' run and fail views lie over the menus as screens of their own, and a landing waits for them.
bool IsRaceViewOpen() {
    return *SkyRaceRunView::IsOpen || IsOpen<KnittingRaceRunView>() || IsOpen<VidEdudRunView>() ||
           IsOpen<KnittingRaceMainMenuFailView>() || IsOpen<VidEdudMainMenuFailView>();
}

bool IsAnyPopupOpen() {
    const auto rewards = RewardUIManager::Instance();
    const auto census = Census::Of<MainMenuLandingSequenceRunner, kit::OverlayMark, PopUpBase, LeagueUpgradePopup,
                                   LeagueDowngradePopup, KnittingRaceRunView, VidEdudRunView,
                                   KnittingRaceMainMenuFailView, VidEdudMainMenuFailView, ButtonQuestView>();
    return (rewards && rewards->IsAnyOpen()) || CollectionSystem::CollectionManager::IsPackOpeningInProgress() ||
           IsOnTour() || IsOverlayShowing() || IsOpen<PopUpBase>() || IsOpen<LeagueUpgradePopup>() ||
           IsOpen<LeagueDowngradePopup>() || IsQuestRewardShowing() || IsRaceViewOpen() || IsOpen<ButtonQuestView>();
}

bool IsPurchase(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.starts_with("buy") || name.find("Buy") != std::string_view::npos;
}

/// Whatever can be pressed while a popup is open belongs to the topmost one.
std::optional<Pressable> WayOut() {
    for (const char* name : {"exitButton", "continueButton", "tapToContinueButton", QuestRewardPath}) {
        if (auto button = FindPressable(name)) return button;
    }
    if (auto home = FindPressable("homeBtn"); home && IsOnTour()) return home;
    // A popup whose exit comes in late shows only its purchase at first; a dismissal never buys.
    std::vector<Pressable> buttons = PressableButtons();
    std::erase_if(buttons, [](const Pressable& button) { return IsPurchase(button.control->node.Path()); });
    return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

}  // namespace

bool CanPressPlay() {
    if (!UserInterface::IsOnMainMenu()) return false;
    const Ref<ui::Button> button = UserInterface::Instance()->GetMainMenu()->GetPlayButton()->GetButton();
    return button->AcceptsInput() && !tween::IsTweening(button->node.Parent()) && FindPressable(PlayButtonPath);
}

void Dismiss(Playtest& play) {
    for (int presses = 0; play.TryUntil(IsAnyPopupOpen, QuietSeconds); ++presses) {
        if (presses == MostPresses) Fail("a popup is still open after {} presses", MostPresses);
        play.Wait(0.6);
        if (!IsAnyPopupOpen()) continue;
        play.TryUntil([] { return !IsQuestTourRunning(); }, QuestTourSeconds);
        const std::optional<Pressable> way = WayOut();
        play.Tap(way ? way->pixel : ui::CanvasToScreen({}));
        play.Wait(0.4);
    }
}

void UntilBoard(Playtest& play, const std::function<bool()>& orElse) {
    const auto hasArrived = [&] { return BoardTakesTaps() || (orElse && orElse()); };
    const auto isHeldUp = [] { return UserInterface::IsOnMainMenu() && IsLanding() && IsAnyPopupOpen(); };
    for (;; Dismiss(play)) {
        play.Until("the board", [&] { return hasArrived() || CanPressPlay() || isHeldUp(); });
        if (hasArrived() || !isHeldUp()) break;
    }
    if (hasArrived()) return;
    TapButton(play, PlayButtonPath);
    play.Until("the board", hasArrived);
}

void LeaveIntroPopups(Playtest& play) {
    const auto findExit = [] { return FindPressable("exitButton"); };
    for (int left = 0; left < MostPopups; ++left) {
        UntilBoard(play, [&] { return findExit().has_value(); });
        if (!play.TryUntil([&] { return !BoardTakesTaps() || findExit(); }, IntroSeconds)) return;
        play.Wait(IntroSeconds / 2);
        if (const std::optional<Pressable> exit = findExit()) play.Tap(exit->pixel);
    }
    Fail("popups keep the board from taking taps");
}

}  // namespace playtest

#pragma once

#include "game/foundation/Singleton.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class BottomMenu;
class GameLoading;
class MainMenu;

/// The root of the game scene's screens. On each load it opens either the main menu or the next level.
class UserInterface final : public Singleton<UserInterface> {
public:
    static Ref<UserInterface> Build(Node& parent);

    /// Raised as the main menu opens, before any of its parts does.
    static inline Event<> HomeScreenLanded;

    void InitializeUI();
    void OpenMainMenu();
    void CloseMainMenu();
    /// A level has been built and can be shown.
    void ShowLevel();
    /// Leaves the level and reloads the scene.
    void NextLevel();
    void CheckRateUsCondition();

    /// Level mode: this load skipped the main menu, or the menu has slid away.
    bool GetRetryState() const { return _isRetryState; }
    void SetRetryState(bool isRetryState) { _isRetryState = isRetryState; }
    /// True from the scene's creation until the level's header opens.
    bool GetMainMenuIsOpen() const { return _isMainMenuOpen; }
    void SetMainMenuIsOpen(bool isOpen) { _isMainMenuOpen = isOpen; }
    /// The same, and false in a scene that has no menus.
    static bool IsOnMainMenu() { return Instance() && Instance()->_isMainMenuOpen; }
    /// The level has been left, and its scene is about to go.
    static bool IsLeavingLevel();
    Ref<MainMenu> GetMainMenu() const { return mainMenu; }
    Ref<Node> GetMainCanvas() const { return mainCanvas; }

    /// Footage is being recorded with the HUD switched off.
    static bool IsHudHiddenForFootage();

    // For developers.

    void ToggleJsonIdDisplay(bool shouldShow);
    void SetDebugButtonVisibility();
    /// The footage build's button: the board takes no taps while the footage tools show.
    void OpenCreativeManager();
    void CompletedLevelForDebug();
    /// Skips the level as won, with no coins.
    void NextLevelBtn();
    /// Goes one level back, and counts the attempt as lost.
    void PrevLevelForRemote();

    Ref<GameLoading> gameLoading;
    Ref<ui::Text> jsonIdText;

private:
    void OnStart() override;
    void BuildDebugButtons(Node& parent);

    static inline Static<bool> _hasLoadingBeenShown{false};

    Ref<MainMenu> mainMenu;
    Ref<BottomMenu> bottomMenu;
    Ref<Node> mainCanvas;
    std::vector<Ref<Node>> jsonIdDisplayObjects;
    Ref<Node> completedLevelBtnForDebug;
    bool _isRetryState = false;
    bool _isMainMenuOpen = true;
};

}  // namespace vintral

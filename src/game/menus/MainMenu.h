#pragma once

#include "game/Game.h"
#include "game/menus/columns/ColumnPlace.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

class AvatarFrameComponent;
class CoinBar;
class InGameLoading;
class LevelNumberBar;
class LifeBar;
class MainMenuColumnButtonBase;
class MainMenuColumnLayoutController;
class MainMenuLandingSequenceRunner;
class MainPlatform;
class NoAdsButton;
class PlayButton;
class Retry;
class Settings;
class UpdatePopupController;

/// The home screen, and the switchboard between it and a level's HUD. Reached through UserInterface::GetMainMenu.
class MainMenu final : public Component {
public:
    static Ref<MainMenu> Build(Node& parent);

    static constexpr int RainbowYarnTutorialJsonId = 110;

    /// True until the first screen of this run has been set up.
    static inline Static<bool> IsFirstLaunch{true};
    static void ConsumeFirstLaunch() { IsFirstLaunch = false; }

    void Open();
    void Close();
    void ShowLevel();
    void NextLevel();
    /// Between NextLevel and the reload.
    bool IsLeavingLevel() const { return IsCallPending(&MainMenu::NextLevelInvoke); }
    void LoadLevel();

    void OpenInGameLoading();
    /// Covers the level while a screen hands over to a reload.
    void InGameLoadingFakeOpen();
    /// Opens a load that goes straight into its level.
    void OpenInGameLoadingForSessionStarted();
    void OpenMainMenuBackground();
    void CloseMainMenuBackground();

    /// For a feature's Install function, which builds its button under ColumnButtonParent, and its other home parts
    /// onto the menu's layer, once the menu has been built.
    void AddColumnButton(ColumnPlace place, Ref<MainMenuColumnButtonBase> button);
    Node& ColumnButtonParent() const { return *_columnButtons; }

    Ref<Settings> GetSettings() const { return settings; }
    Ref<PlayButton> GetPlayButton() const { return playButton; }
    Ref<MainPlatform> GetMainPlatform() const { return mainPlatform; }
    Ref<NoAdsButton> GetNoAdsButton() const { return noAdsButton; }
    Ref<LevelNumberBar> GetLevelNumberBar() const { return levelNumberBar; }
    Ref<InGameLoading> GetInGameLoading() const { return inGameLoading; }
    Ref<LifeBar> GetLifeManager() const { return lifeBar; }
    Ref<CoinBar> GetMainMenuCoinBar() const { return coinBarMainMenu; }
    Ref<CoinBar> GetCoinBarInGame() const { return coinBarInGame; }

private:
    void BuildHome(Node& home);
    void BuildHud(Node& hud);

    void ApplyDeferredFailures();
    void OpenWidgets();
    void ShowAvatar();
    void OpenFeatures();
    void CloseFeatures();
    void RunLandingSequence();
    void DisableMainMenuBackground();
    void NextLevelInvoke();

    Ref<PlayButton> playButton;
    Ref<Settings> settings;
    Ref<NoAdsButton> noAdsButton;
    Ref<Retry> retry;
    Ref<LevelNumberBar> levelNumberBar;
    Ref<MainPlatform> mainPlatform;
    Ref<InGameLoading> inGameLoading;
    Ref<LifeBar> lifeBar;
    Ref<CoinBar> coinBarMainMenu;
    Ref<CoinBar> coinBarInGame;
    Ref<UpdatePopupController> updatePopupController;
    std::vector<Ref<MainMenuColumnLayoutController>> mainMenuColumnLayoutControllers;
    Ref<MainMenuLandingSequenceRunner> landingRunner;
    Ref<ui::CanvasGroup> mainBackgroundImage;
    Ref<Node> mainCanvasUIBlocker;

    Ref<Node> _columnButtons;
    Ref<AvatarFrameComponent> _avatar;
    Tween _backgroundFade;
};

}  // namespace vintral

/*
 * Slides the level's header in and leads the start of a level through timed steps. Open first sets
 * up the magic needles, which may lock the board, then fills in the title and runs the difficulty
 * step, at once or after a delay. That step gives touches back where it may and schedules the
 * needle step. A saved flag tells whether the difficulty is still to be announced by a popup.
 */
#include "game/menus/hud/LevelNumberBar.h"

#include "game/board/grid/TouchManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Kit.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/menus/difficulty/DifficultyUiContent.h"
#include "game/menus/fail/Stakes.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr auto AnnouncedKey = "controlHardOrVeryHardUiAnimation";
constexpr float ShownY = -172;
constexpr float HiddenY = 110;
constexpr float IntroDelay = 0.5f;

bool IsRainbowYarnTutorial() {
    return LevelManager::Instance()->GetCurrentJsonId() == MainMenu::RainbowYarnTutorialJsonId;
}

}  // namespace

Ref<LevelNumberBar> LevelNumberBar::Build(Node& parent) {
    const kit::Widget bar = kit::Box(parent, {420, 124}, "levelNumberBar").Pivot(ui::Bottom).At(ui::Top, {0, HiddenY});
    return AssembleOn<LevelNumberBar>(bar.Hidden(), [&](LevelNumberBar& self, Node&) {
        const kit::Widget ribbon = kit::Ribbon(bar, {}, kit::Accent, {420, 124}).At(0, 4);
        // The tag hangs a little higher than it slides to, clear of the fabrics' rod.
        const kit::Widget tagHolder = kit::Box(bar, {}, "tagHolder").At(0, 10);
        self.levelNumberTxt = ribbon;
        self.difficultyUiContent = DifficultyUiContent::Build(tagHolder, ribbon, {240, 63});
        // The tag starts unseen; DifficultyContentControl opens it when the level has something to
        // show.
        self.difficultyUiContent->canvasGroup->alpha = 0;
    });
}

int LevelNumberBar::ControlHardOrVeryHardUiAnimation() {
    return Prefs::GetInt(AnnouncedKey);
}

void LevelNumberBar::SetControlHardOrVeryHardUiAnimation(int value) {
    Prefs::SetInt(AnnouncedKey, value);
}

void LevelNumberBar::Open() {
    // This comes before the difficulty step, which asks HoldsBoard and can run within this same
    // call.
    PrepareMagicNeedles();
    UserInterface::Instance()->SetMainMenuIsOpen(false);
    ShopManager::Instance()->SetParentForInGame();

    node.SetActive(!UserInterface::IsHudHiddenForFootage());
    levelNumberTxt->SetText(fmt::format("Level {}", PlayerData::LevelNumber()));
    SlideY(node, ShownY, 1);

    // With the announcement still due, the difficulty step runs at 0.5 seconds and the needle step
    // at 1. With the flag at 1, the difficulty step runs now and the needles follow at 0.5.
    shouldOpenDifficultyPopUp = ControlHardOrVeryHardUiAnimation() != 1;
    if (shouldOpenDifficultyPopUp) {
        CallAfter(IntroDelay, &LevelNumberBar::DifficultyContentControl);
    } else {
        DifficultyContentControl();
        // DifficultyContentControl schedules the same step unless a popup stops it. When both
        // calls arrive, _magicNeedleControlIsActive lets only one through.
        CallAfter(IntroDelay, &LevelNumberBar::MagicNeedleControl);
    }
    CallAfter(IntroDelay, &LevelNumberBar::RainbowYarnLevelStartTutorialControl);
}

void LevelNumberBar::Close() {
    SlideY(node, HiddenY, 0.5f);
    difficultyUiContent->CloseForInGame();
}

void LevelNumberBar::PrepareMagicNeedles() {
    MagicNeedleHandler::ResetMagicNeedle();
    const bool isWithheld = Prefs::GetInt("MagicNeedleActiveInLevel") == 1 || IsRainbowYarnTutorial();
    // The count is 0 in the rainbow yarn tutorial or while the saved switch is 1, whatever the
    // event has earned.
    MagicNeedleHandler::ActiveMagicNeedleCount = isWithheld ? 0 : GetActiveEventRewardCount();
    if (!MagicNeedleHandler::HoldsBoard()) return;
    // Touches stay off as long as the needles hold the board: DifficultyContentControl checks
    // HoldsBoard before it turns them on again.
    TouchManager::Instance()->SetShouldUpdateWork(false);
    BoosterManager::Instance()->SetBoostersBtnInteractable(false);
}

void LevelNumberBar::DifficultyContentControl() {
    if (difficultyUiContent->InitializeDifficultyUI(shouldOpenDifficultyPopUp)) {
        difficultyUiContent->OpenForInGame(shouldOpenDifficultyPopUp);
        // The flag is saved only when a tag was opened. A level without one leaves the
        // announcement due for a later level.
        SetControlHardOrVeryHardUiAnimation(1);
    }
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    // With a popup of the level's start up, the chain ends here; the needles can still be started
    // through the public MagicNeedleControl.
    if (popups->GetIngamePopUpState()) return;
    // A popup that the player has opened meanwhile gives the input back itself, when it closes.
    if (!MagicNeedleHandler::HoldsBoard() && popups->GetActiveOpenPopUpCount() < 1) {
        TouchManager::Instance()->SetShouldUpdateWork(true);
    }
    CallAfter(IntroDelay, &LevelNumberBar::MagicNeedleControl);
}

void LevelNumberBar::MagicNeedleControl() {
    if (PopUpManager::Instance()->GetIngamePopUpState() || _magicNeedleControlIsActive) return;
    // Set only after the popup check, so a refused call can be repeated. Nothing in this class
    // clears it, so one bar starts the needles at most once.
    _magicNeedleControlIsActive = true;
    MagicNeedleHandler::MagicNeedleControl();
}

void LevelNumberBar::RainbowYarnLevelStartTutorialControl() {
    if (IsRainbowYarnTutorial()) BoosterManager::Instance()->RainbowYarnLevelStartTutorial();
}

void LevelNumberBar::OpenDifficultyContentEffect(int difficultyIndex) {
    difficultyUiContent->ShowDifficultyEffect(difficultyIndex);
}

}  // namespace vintral

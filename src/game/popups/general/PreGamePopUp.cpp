/*
 * Shows the coming level's number and difficulty with a Play button. The texts are refreshed at
 * each opening, before the popup appears. Starting the level is left to the main menu's play
 * button, which Play reaches after a short delay and which the exit button merely sets shining
 * again.
 */
#include "game/popups/general/PreGamePopUp.h"

#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/difficulty/DifficultyUiContent.h"
#include "game/menus/home/PlayButton.h"

namespace vintral {
namespace {

Ref<PlayButton> MenuPlayButton() {
    return UserInterface::Instance()->GetMainMenu()->GetPlayButton();
}

}  // namespace

Ref<PreGamePopUp> PreGamePopUp::Build(Node& parent) {
    return Assemble<PreGamePopUp>(parent, "PreGamePopUp", [](PreGamePopUp& self, Node& root) {
        const kit::Popup popup(root, {});
        self.levelTxt = popup.Title();
        popup.Exit().OnClick(self, &PreGamePopUp::ExitPressed);
        kit::Icon(kit::Well(popup, {kit::PopupInnerWidth, 360}), "yarn_ball", 270);
        const kit::Widget prompt = kit::Box(popup, {kit::PopupInnerWidth, 160}, "prompt");
        self.selectBoosterTxt = kit::Label(prompt, "Ready to unravel?");
        const kit::Widget play = kit::Button(popup, "btn", "Play").OnClick(self, &PreGamePopUp::PlayPressed);
        // Takes both the prompt box and the Play button, so both have to exist before this line.
        self.difficultyUiContent = DifficultyUiContent::Build(prompt, play);
        kit::Widget(self.difficultyUiContent).At(0, -40);
        self.Wire(popup);
    });
}

void PreGamePopUp::Open() {
    // When there is a difficulty to show, the prompt moves up to 70 to make room. The position is
    // absolute, so opening again does not push it further.
    if (difficultyUiContent->InitializeDifficultyUI(true)) selectBoosterTxt->SetLocalPosition({0, 70, 0});
    levelTxt->SetText(fmt::format("Level {}", PlayerData::LevelNumber()));
    PopUpBase::Open();
}

// Closes first and starts the level 0.15 seconds later, so the delayed call must survive the
// closing.
void PreGamePopUp::PlayPressed() {
    Close();
    CallAfter(0.15f, &PreGamePopUp::PlayLevel);
}

void PreGamePopUp::PlayLevel() {
    MenuPlayButton()->TryStartLevel();
}

void PreGamePopUp::ExitPressed() {
    MenuPlayButton()->ToggleShinyEffect(true);
    Close();
}

}  // namespace vintral

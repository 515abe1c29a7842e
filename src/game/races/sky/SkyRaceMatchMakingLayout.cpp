/*
 * Builds the match-making screen from kit widgets and stores in the controller's fields the parts
 * that it later fills, animates or switches on.
 */
#include "game/kit/Kit.h"
#include "game/races/sky/SkyRaceMatchMakingUIController.h"

namespace vintral {

Ref<SkyRaceMatchMakingUIController> SkyRaceMatchMakingUIController::Build(Node& parent, Ref<SkyRaceRunView> runView) {
    return Assemble<SkyRaceMatchMakingUIController>(
        parent, "SkyRaceMatchMaking", [&](SkyRaceMatchMakingUIController& self, Node& screen) {
            self.skyRaceRunView = runView;
            self.root = kit::Widget(screen);
            kit::Background(screen, Color::Hex(0x9fd8ff));
            // The tap area and the prompt start hidden, and Flow shows them once the crowd has
            // gathered.
            self.tapToContinueButton = kit::TapArea(screen, "tapToContinueButton").Hidden();
            self.titleImage = kit::Ribbon(screen, "Finding Players", kit::Neutral, {860, 180}).At(0, 1000);
            self.mainImage = kit::Icon(screen, "🏕️", 300).At(0, 680);
            self.stage1Sprite = kit::Picture("🏕️").sprite;
            self.stage2Sprite = kit::Picture("🏔️").sprite;
            self.stage3Sprite = kit::Picture("🏰").sprite;
            const kit::Widget description = kit::Felt(screen, {760, 170}, kit::Reward).At(0, 380);
            self.descriptionContainer = description;
            kit::Label(description, "Stage Reward", 44).At(ui::Top, {0, -40});
            kit::Icon(description, "coin", 90).At(-110, -28);
            // This text and the count below start empty: Open fills in the reward, and Flow writes
            // the count.
            self.stageRewardText = kit::Label(description, {}, 68).Size({260, 90}).At(70, -28);
            self.countText = kit::Pill(screen, {}, "👥", {360, 110}).At(0, 150)["label"];
            self.avatarsParent = kit::Box(screen, {900, 300}, "avatars").At(0, -380);
            self.tapToContinueText = kit::TapPrompt(screen).Hidden();
            // The screen is left inactive after the build, so nothing shows until the controller
            // is opened.
            screen.SetActive(false);
        });
}

}  // namespace vintral

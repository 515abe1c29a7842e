/*
 * Builds the fail screen's widgets and colours them by difficulty. Build creates everything
 * hidden, faded out or shrunk, because FailureManager's opening tweens animate from those values
 * to the full ones. It also connects the presses and the two buttons to their handlers, while
 * DifficultyControl recolours the finished widgets when the screen opens.
 */
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "game/kit/Kit.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/FailureManager.h"

namespace vintral {
namespace {

// The panel's colour is used for the header ribbon too; the button's is for trying again.
struct DifficultySkin {
    Color panel;
    Color button;
};

/// Of difficulties 1 to 3.
constexpr DifficultySkin Skins[] = {
    {kit::Hard, kit::Hard},
    {kit::VeryHard, kit::VeryHard},
    {kit::ExtremeHard, kit::Orange},
};

}  // namespace

Ref<FailureManager> FailureManager::Build(Node& parent) {
    return Assemble<FailureManager>(parent, "FailureManager", [](FailureManager& self, Node& root) {
        const kit::Widget dim = kit::Dim(root, 0).Hidden().Into(self.blackScreen);
        // Holding is detected on the dim, whose node Open activates and Close deactivates after
        // its fade.
        auto& hold = dim->Add<ui::PointerArea>();
        hold.onPress.Subscribe(&self, &FailureManager::OnDown);
        hold.onRelease.Subscribe(&self, &FailureManager::OnUp);

        const kit::Widget screen = kit::Group(root, "screen").Hidden().Into(self.canvasGroup);
        self.canvasGroup->alpha = 0;
        self.holdToSeeTxt = kit::Label(screen, "Hold to see the board").Alpha(0);

        const kit::Dialog panel(screen, {}, {.exitName = "extBtn"});
        self.panelImage = panel.At(0, PassiveCWPanelY).Spacing(44);
        panel.Title().Into(self.headerRibbon, self.headerTxt);
        self.extBtn = panel.Exit().Scaled(0).OnClick(self, &FailureManager::ExtPressed);

        const kit::Widget well = kit::Well(panel, {kit::PopupInnerWidth, 520}, kit::Table);
        kit::Halo(well, 520, colors::White);
        self.heartIcon = kit::Icon(well, "heart_broken", 420).Scaled(0.5f);
        kit::Label(panel, "Level Failed!", kit::TitleSize);
        self.tryAgainButton =
            kit::Button(panel, "tryAgainButton", "Try Again").OnClick(self, &FailureManager::TryAgain);
    });
}

void FailureManager::DifficultyControl() {
    // Difficulty 1 maps to index 0 and 3 to index 2. An id of 0 gives -1, which has no skin, so
    // the colours stay as they are.
    const int index = LevelManager::Instance()->currentDifficultyId - 1;
    if (!HasIndex(Skins, index)) return;
    kit::Recolor(panelImage, Skins[index].panel);
    kit::Recolor(headerRibbon, Skins[index].panel);
    kit::Recolor(tryAgainButton, Skins[index].button);
}

}  // namespace vintral

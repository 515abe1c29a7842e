/*
 * Builds the reward screen as a hidden group and fills the fields of the ButtonQuestRewardUI that
 * sits on it. The lambda creates the backdrop, title, texts, anchors, particle boxes and coin
 * spawner in turn and stores each in the component. The description starts empty and the particle
 * boxes start hidden, so a built screen has no reward in it yet.
 */
#include "game/economy/rewards/CoinSpawner.h"
#include "game/events/quest/ButtonQuestRewardUI.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {

Ref<ButtonQuestRewardUI> ButtonQuestRewardUI::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "ButtonQuestRewardUI").Hidden();
    return AssembleOn<ButtonQuestRewardUI>(screen, [&](ButtonQuestRewardUI& self, Node& root) {
        self.panelGroup = screen;
        const kit::Widget dim = kit::Backdrop(root, 1);
        self.blackScreen = dim;
        self.fullScreenButton = kit::TapArea(root, "fullScreenButton");
        const kit::Widget title = kit::Ribbon(root, "Card Complete!", kit::Frame).At(0, 560);
        self.titleRoot = title;
        self.titleText = title;
        self.descriptionText = kit::Label(root, {}, 56).Outlined(kit::Frame).Size({900, 160}).At(0, -420);
        self.tapText = kit::TapPrompt(root);
        const kit::Widget center = kit::Box(root, {10, 10}, "centerAnchor").At(0, 60);
        self.centerAnchor = center;
        // The glow comes up with the darkening.
        const kit::Widget glow = kit::Box(dim, {10, 10}, "glow").At(0, 60);
        kit::Rays(glow, 1000).Alpha(0.6f);
        kit::Halo(glow, 700);
        self.panelRoot = kit::Group(root, "panelRoot");
        for (auto& particles : self.particleImages) particles = kit::Box(root, {10, 10}, "particles").Hidden();
        const kit::Widget spawner = kit::Box(root, {}, "coinSpawner").At(0, 60);
        self.coinSpawner = CoinSpawner::Build(spawner);
        // The spawner's target is the icon of the main menu's coin bar, so it is set only when a
        // UserInterface exists and has that bar.
        if (const auto ui = UserInterface::Instance()) {
            self.coinBar = ui->GetMainMenu()->GetMainMenuCoinBar();
            if (self.coinBar) self.coinSpawner->targetPoint = self.coinBar->coinIcon;
        }
        // Switched off last, after its target has been set.
        self.coinSpawner->node.SetActive(false);
    });
}

}  // namespace vintral

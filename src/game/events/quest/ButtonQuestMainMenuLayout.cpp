#include "engine/ui/Particles.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestRewardUI.h"
#include "game/events/quest/ButtonQuestView.h"
#include "game/kit/Kit.h"
#include "game/levels/lives/LifeBar.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

constexpr Vec2 WidgetSize{620, 190};
constexpr Vec2 PanelSize{540, 130};
constexpr float TokenSize = 150;
constexpr Vec2 BarSize{260, 60};
constexpr float RewardSize = 130;
constexpr Vec2 TimerSize{220, 60};
// Where the widget hides, above the screen's top edge, until the home screen opens it.
constexpr float ClosedY = 272;
// The replay's badges stand under the widget, and its multiplier's bar below them.
constexpr float BadgeY = -300;
constexpr float BadgeSize = 190;
constexpr float LadderY = -540;
constexpr float LadderWidth = 680;

Ref<Node> Sparkles(Node& parent, Vec2 size) {
    const kit::Widget box = kit::Box(parent, size, "particles").Hidden();
    box->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle")));
    return box;
}

}  // namespace

/// The widget's parts, and the replay's parts that stay hidden until a win is replayed.
struct ButtonQuestMainMenuLayout {
    static void BuildReplay(ButtonQuestMainMenuUIController& self, const kit::Widget& root) {
        const kit::Widget overlay = kit::Box(root, {4000, 6000}, "levelSuccessOverlay").At(0, -1000).Hidden();
        kit::Dim(overlay, 1);
        overlay->SetAsFirstSibling();
        self.levelSuccessOverlayGroup = overlay;
        self.levelSuccessOverlayGroup->alpha = 0;

        const kit::Widget token = kit::Icon(root, "quest_token", BadgeSize).Named("levelSuccessToken").At(0, BadgeY);
        self.levelSuccessTokenRoot = token;
        self.levelSuccessTokenText = kit::Label(token, "+1", 72).Outlined(kit::Frame).Size({BadgeSize, 100});
        self.levelSuccessTokenPlusAnchor = kit::Box(token, {60, 60}, "plusAnchor").At(ui::TopRight);
        self.tokenRootParticleImage = Sparkles(token, Vec2(BadgeSize * 1.6f));
        self.textParticleImage = Sparkles(*self.levelSuccessTokenPlusAnchor, Vec2(160));
        token->SetActive(false);

        const kit::Widget multiplier =
            kit::Plate(root, {170, 110}, kit::Reward, 55).Named("levelSuccessMultiplier").At(-300, BadgeY + 40);
        self.levelSuccessMultiplierRoot = multiplier;
        self.levelSuccessMultiplierText = kit::Label(multiplier, "x1", 64).Outlined(kit::Ink).Size({150, 90});
        multiplier->SetActive(false);
        self.levelSuccessDoubleRoot =
            kit::Tag(root, "x2", kit::Danger, {150, 96}).Named("levelSuccessDouble").At(300, BadgeY + 40).Hidden();

        const kit::Widget ladder = kit::Panel(root, {LadderWidth + 120, 220}).Named("multiplierBar").At(-770, LadderY);
        self.multiplierBar = ladder;
        self.barLadder = ButtonQuestMultiplierBar::Build(ladder, LadderWidth, kit::Frame);
        kit::Widget(self.barLadder.multiplierTrack).At(0, -10);
        self.barMultiplierText = self.barLadder.multiplierText;
        self.multiplierBarTexts = self.barLadder.multiplierBarTexts;
        ladder->SetActive(false);
    }

    static void BuildTargets(ButtonQuestMainMenuUIController& self) {
        const auto ui = UserInterface::Instance();
        if (!ui) return;
        const Ref<MainMenu> menu = ui->GetMainMenu();
        if (const Ref<PlayButton> play = menu->GetPlayButton()) self.playButtonTarget = play->node;
        if (const Ref<CoinBar> coins = menu->GetMainMenuCoinBar()) self.coinBarTarget = coins->coinIcon;
        if (const auto lives = menu->GetLifeManager()) self.lifeBarTarget = lives->node;
    }
};

Ref<ButtonQuestMainMenuUIController> ButtonQuestMainMenuUIController::Build(Node& parent) {
    const kit::Widget root = kit::Box(parent, WidgetSize, "buttonQuest").At(ui::Top, {0, ClosedY});
    return AssembleOn<ButtonQuestMainMenuUIController>(root, [&](ButtonQuestMainMenuUIController& self, Node&) {
        self.rectTransform = root;
        self.rootTransform = root;
        self.targetParent = kit::LayerRoot(kit::Layer::Screens);
        self.tutorialMaskParent = kit::LayerRoot(kit::Layer::Tutorials);
        const kit::Widget panel = kit::Panel(root, PanelSize).At(0, -14).AsButton("selfButton");
        self.selfButton = panel;
        panel.OnClick(self, &ButtonQuestMainMenuUIController::OnSelfButtonClicked);

        // The token stands on the panel's end, over the round end of its paper, well clear of the bar. It reaches past
        // the panel as a badge does, so it keeps out of the neighbours' way as a badge must.
        const kit::Widget token = kit::Icon(panel, "quest_token", TokenSize).Marker().At(ui::Left);
        self.mainTokenIcon = token;
        self.multiplierText = kit::Label(token, "x1", 58).Outlined(kit::Frame).Size({TokenSize, 80}).At(0, -4);
        self.progressBarTokenParticleImage = Sparkles(token, Vec2(TokenSize * 1.5f));

        const kit::Widget bar = kit::ProgressBar(panel, BarSize, kit::Accent).At(-16, -8);
        self.progressBarFillImage = bar;
        self.progressBarText = kit::Label(bar, "0/1", 40).Outlined(kit::Frame).Size(BarSize);

        self.progressBarRewardContainer = kit::Box(panel, Vec2(RewardSize), "reward").At(ui::Right, {-14, -6});
        self.rewardIconSize = RewardSize;

        // The time left rides on the panel's top edge.
        self.timerText = kit::TimerTag(root, "", TimerSize).At(ui::Top, {0, -22});
        // A doubled reward is told on the token that it doubles, as a badge on its corner.
        self.doubleRewardTagRoot =
            kit::Tag(token, "x2", kit::Danger, {100, 56}).Named("doubleRewardTag").At(ui::TopRight, {-6, -14}).Hidden();

        ButtonQuestMainMenuLayout::BuildReplay(self, root);
        ButtonQuestMainMenuLayout::BuildTargets(self);
        self.buttonQuestView = ButtonQuestView::Build(kit::LayerRoot(kit::Layer::Popups));
        self.buttonQuestInfoPanel = self.buttonQuestView->buttonQuestInfoPanel;
        self.buttonQuestRewardUI = ButtonQuestRewardUI::Build(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral

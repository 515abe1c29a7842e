/*
 * Lays out the completion screen in nested groups that appear at different times: the panel first,
 * then the inner column and the box with the button. The black backing lies outside the panel, so
 * the two fade separately.
 */
#include "engine/ui/Typewriter.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {

Ref<DailyPuzzleCompleted> DailyPuzzleCompleted::Build(Node& parent) {
    return Assemble<DailyPuzzleCompleted>(parent, "DailyPuzzleCompleted", [](DailyPuzzleCompleted& self, Node& root) {
        self.blackScreen = kit::Dim(root);
        const kit::Widget panel = kit::Group(root, "panel");
        self.panelCanvasGroup = panel;
        self.confetti = kit::Icon(panel, "🎉", 240).At(0, 820);

        const kit::Dialog dialog(panel, "Well Done!", {.ribbon = kit::Go, .exitName = ""});
        self.wellDoneText = dialog.Title();
        self.wellDoneText->node.Add<ui::Typewriter>();

        const kit::Widget inside = kit::Column(dialog, 24);
        self.insideCanvasGroup = inside;
        const kit::Widget well = kit::Well(inside, {kit::PopupInnerWidth, 440}, kit::Frame);
        self.yarnBall = kit::Icon(well, "🧶", 250);
        // Hidden until SetPicture brings stitches; the yarn ball shares the well and shows until
        // then.
        const kit::Widget picture = kit::Box(well, {kit::PopupInnerWidth - 60, 400}, "picture").Hidden();
        self.picture = &picture->Add<DailyPicture>();
        kit::Heading(inside, "Today's picture is knitted!", kit::ButtonSize);
        kit::Label(inside, "Come back tomorrow for a new one", kit::CaptionSize);

        const kit::Widget buttons = kit::Box(dialog, {kit::PopupInnerWidth, kit::LargeButton.y}, "buttons");
        self.buttonsCanvasGroup = buttons;
        const kit::Widget next = kit::PriceButton(buttons, "nextButton", "Collect").Shining();
        self.nextButton = next.OnClick(self, &DailyPuzzleCompleted::OnContinuePressed);
        self.nextButtonText = next["price"];
        // The price's parent is listed rather than the price, so whatever stands beside the number
        // is hidden with it.
        self.disabledCoinAmountObject = {next["price"]->Parent()};
        self.nextText = kit::Label(next, "Continue", kit::ButtonSize).Outlined(kit::Go).Hidden();

        self.coinBar = CoinBar::Build(panel, std::nullopt, false);
        kit::Widget(self.coinBar).At(ui::TopLeft, {190, -110});
        self.coinSpawner = CoinSpawner::Build(panel);
        // The coin bar has to be built first, since its icon is where the coins fly to.
        self.coinSpawner->OverrideTargetPoint(self.coinBar->coinIcon);
        // Stays off until CoinAnimate switches it on.
        self.coinSpawner->node.SetActive(false);
    });
}

}  // namespace vintral

/*
 * Builds the node trees of the quest view and its rules panel and wires their buttons to the
 * methods that answer them. Both start hidden and are switched on by their own Open. The texts,
 * reward icon and rows that depend on progress are left empty here, and the view's refresh methods
 * fill them at each opening.
 */
#include "game/events/quest/ButtonQuestView.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/kit/RulesPanel.h"

namespace vintral {
namespace {

// Height of the visible part of the list. Centring measures the laid-out view, so this can change
// without touching the scroll code.
constexpr float ListHeight = 860;
constexpr float BarWidth = 700;

constexpr kit::Rule Rules[] = {
    {"quest_token", "Win levels to earn tokens", kit::Frame},
    {"star", "Each win in a row raises your multiplier", kit::Accent},
    {"heart_broken", "Losing a level drops it back to x1", kit::Danger},
    {"gift", "Fill a card with tokens to win its reward", kit::Go},
};

}  // namespace

Ref<ButtonQuestInfoPanel> ButtonQuestInfoPanel::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "ButtonQuestInfoPanel").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<ButtonQuestInfoPanel>(screen, [](ButtonQuestInfoPanel& self, Node& root) {
        kit::RulesPanel(root, "Button Quest", Rules, self._animators)
            .closeButton.OnClick(self, &ButtonQuestInfoPanel::Hide);
    });
}

Ref<ButtonQuestView> ButtonQuestView::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "ButtonQuestView").Hidden();
    return AssembleOn<ButtonQuestView>(screen, [&](ButtonQuestView& self, Node& root) {
        self.root = root;
        const kit::Popup popup(root, "Button Quest", {.ribbon = kit::Frame});
        // Goes through ExitBtnPressed rather than Close, so that leaving this way also records the
        // popup as seen.
        self.closeButton = popup.Exit().OnClick(self, &ButtonQuestView::ExitBtnPressed);

        const kit::Widget top = kit::Box(popup, {kit::PopupInnerWidth, 110}, "top");
        self.timerText = kit::TimerTag(top, {}, {300, 80}).At(ui::Left, {150, 0});
        kit::RoundButton(top, "infoButton", "info", kit::Neutral, 112)
            .At(ui::Right, {-70, 0})
            .OnClick(self, &ButtonQuestView::InfoBtnPressed);

        const kit::Widget header = kit::Well(popup, {kit::PopupInnerWidth, 190}, kit::Frame);
        kit::Icon(header, "quest_token", 130).At(ui::Left, {90, 0});
        kit::ProgressBar(header, {440, 70}, kit::Accent)
            .At(-10, 0)
            .Into(self.progressBarFillImage, self.progressBarText);
        // Holds only the current card's reward icon: RefreshHeader destroys its children before
        // adding a new one.
        self.progressBarRewardContainer = kit::Box(header, Vec2(150), "reward").At(ui::Right, {-100, 0});

        const kit::Widget ladder = kit::Box(popup, {kit::PopupInnerWidth, 150}, "multiplier");
        self.multiplierBar = ButtonQuestMultiplierBar::Build(ladder, BarWidth, kit::Frame);
        kit::Widget(self.multiplierBar.multiplierTrack).At(0, 24);

        // The extra 40 of width makes up for the column's padding of 20 on each side, so the rows
        // keep the popup's inner width.
        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth + 40, ListHeight}, kit::Linen).Clipped();
        const kit::Widget list = kit::ScrollColumn(well, {20, 20, 20, 20}, 20);
        list.Into(self.scrollRect);
        // The rows' parent. BuildCards clears all of its children, so anything else placed in it
        // would be lost at the next window.
        self.scrollRectContent = list;

        const kit::Widget prize = kit::Row(popup, 70).Named("grandPrizeTag");
        self.grandPrizeTag = prize;
        kit::Label(prize, "Grand Prize", 52);
        self.grandPrizeText = kit::Pill(prize, {}, "coin", {320, 96});
        // The panel's parent is the rewards layer and not this view's root, so it is shown and
        // hidden by its own Open and Hide, apart from the view.
        self.buttonQuestInfoPanel = ButtonQuestInfoPanel::Build(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral

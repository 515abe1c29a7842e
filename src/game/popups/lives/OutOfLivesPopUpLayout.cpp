/*
 * Builds the out-of-lives popup from top to bottom: a heart with the life count and countdown, the
 * refill and advert buttons, and the slider of offer cards. The parts that change later are bound
 * to the popup's fields with Into or by assignment, and presses go to its member functions. Texts
 * created with {} start empty and need filling before they mean anything to the player.
 */
#include "game/kit/Kit.h"
#include "game/menus/effects/IconAnimations.h"
#include "game/menus/effects/LifePulses.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {

Ref<OutOfLivesPopUp> OutOfLivesPopUp::Build(Node& parent) {
    return Assemble<OutOfLivesPopUp>(parent, "OutOfLivesPopUp", [](OutOfLivesPopUp& self, Node& root) {
        const kit::Popup popup(root, "Out Of Lives");
        self.headerTxt = popup.Title();
        popup.Exit().OnClick(self, &OutOfLivesPopUp::ExitPressed);

        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 520});
        kit::Halo(well, 420, colors::White).At(0, 60);
        // The count is a child of the heart, so it moves with whatever HeartPulse does to the
        // icon.
        const kit::Widget heart = kit::Icon(well, "heart", 280).At(0, 66).Into(self.heartIcon);
        heart->Add<HeartPulse>();
        self.heartTxt = kit::Title(heart, {}, 120).Outlined(kit::Danger).At(0, 8);
        const kit::Widget countdown = kit::Row(well, 64).At(ui::Bottom, {0, 78}).Into(self.countdown);
        kit::Label(countdown, "Next life in");
        const kit::Widget timer = kit::TimerTag(countdown, {}, {290, 88}).Into(self.timerTxt);
        ClockTweenAnimation::AddTo(timer);

        constexpr Vec2 ButtonSize{700, kit::LargeButton.y};
        const kit::Widget refill = kit::Button(popup, "refillButton", {}, kit::Go, ButtonSize)
                                       .Into(self.priceTxt)
                                       .OnClick(self, &OutOfLivesPopUp::RefillBtnPressed);
        const kit::Widget advert = kit::IconTextButton(popup, "rwBtn", "video", "Free", kit::Neutral, ButtonSize)
                                       .Into(self.rwBtn)
                                       .OnClick(self, &OutOfLivesPopUp::RwBtnPressed);
        // The amount hangs from the tilted heart and so takes on its turn of -10. The label is
        // returned because the refill's amount varies and is kept in a field, while the advert's
        // "+1" is fixed and its label is not kept.
        const auto addGain = [](NodeArg button, std::string amount) {
            const kit::Widget gain = kit::Icon(button, "heart", 140).At(ui::TopRight, {-24, -22}).Turned(-10);
            return kit::Label(gain, std::move(amount), 58).Outlined(kit::Danger).At(0, 5);
        };
        self.toBeAddedLivesTxt = addGain(refill, {});
        addGain(advert, "+1");
        self.rescueCards = RescueCardSlider::Build(popup, RescueCardHost::OutOfLives, {kit::PopupInnerWidth, 460});
        self.Wire(popup);
    });
}

}  // namespace vintral

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/button/LeagueMainButtonController.h"

namespace vintral {

Ref<LeagueMainButtonController> LeagueMainButtonController::Build(Node& parent, Ref<vintral::LeagueUnlockPopup> unlock,
                                                                  Ref<vintral::LeaguePlayOneLevelPopup> playOneLevel) {
    const kit::Widget face = BuildFace(parent, "leagueButton", "trophy", "Start!", kit::Reward);
    return AssembleOn<LeagueMainButtonController>(face, [&](LeagueMainButtonController& self, Node&) {
        self.unlockPopup = unlock;
        self.playOneLevelPopup = playOneLevel;
        face.OnClick(self, &LeagueMainButtonController::OnSelfButtonClicked);
        self.crownImage = face["icon"];
        self.labelText = face["caption"];
        const kit::Widget rank = kit::Plate(face, {84, 56}, kit::Go, 28).At(74, 2).Hidden();
        self.rankRoot = rank;
        self.rankText = kit::Label(rank, {}, 40).Size({70, 50});
        const kit::Widget multiplier = kit::Plate(face, {96, 56}, kit::Accent, 28).At(-62, 62).Hidden();
        self.streakMultiplierLabel = multiplier;
        self.streakMultiplierLabelText = kit::Label(multiplier, "x1", 40).Size({84, 50});
        self.badgeRoot = kit::Badge(face).At(ui::TopRight, {-14, -14}).Into(self.badgeText).Hidden();
        self.noEntryIconRoot = kit::Icon(face, "lock", 70).At(ui::BottomRight, {-10, 50}).Hidden();
    });
}

}  // namespace vintral

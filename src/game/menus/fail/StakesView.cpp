#include "game/menus/fail/StakesView.h"

#include "game/kit/Kit.h"
#include "game/menus/effects/LifePulses.h"

namespace vintral {
namespace {

constexpr Vec2 WellSize{kit::PopupInnerWidth, 400};
constexpr float LossSize = 210;
constexpr std::string_view Lead = "<color=#735135>You will lose your</color> ";
constexpr std::string_view And = " <color=#735135>and</color> ";

/// A picture with the amount that goes.
kit::Widget Loss(NodeArg parent, kit::Picture picture, float size) {
    const kit::Widget loss = kit::Box(parent, Vec2(size), "loss");
    kit::Icon(loss, picture, size);
    kit::Tag(loss, "-1", kit::Danger, {130, 88}).At(ui::BottomRight, {-size * 0.12f, size * 0.12f});
    return loss;
}

/// What is lost stands out in red from the words between.
kit::Widget Description(NodeArg parent, std::string text) {
    return kit::Label(parent, std::move(text)).Colored(kit::Danger);
}

}  // namespace

Ref<StakesView> StakesView::Build(Node& parent, LifeAtStake life) {
    return AssembleOn<StakesView>(kit::Column(parent, 48), [life](StakesView& self, Node& root) {
        const kit::Widget losses = kit::Row(kit::Well(root, WellSize), 44);
        if (life == LifeAtStake::Lost) {
            Loss(losses, "heart_broken", LossSize).Into(self.lifeParent)["icon"]->Add<LifeIconPulse>();
        }
        self.lifeAndCWPanelRewardText = Loss(losses, "magic_needle", LossSize).Into(self.magicNeedlesParent);
        self.rainbowYarnParent = Loss(losses, "rainbow_yarn", LossSize);
        self.dynamicDescriptionText = Description(root, {}).Size({kit::PopupInnerWidth, 140});
    });
}

Node& StakesView::BuildLifeOnly(Node& parent) {
    const kit::Widget well = kit::Well(parent, WellSize);
    kit::Halo(well, WellSize.y, colors::White);
    const kit::Widget loss = Loss(well, "heart_broken", 270);
    Description(parent, "<color=#735135>You will lose</color> a life!");
    return loss["icon"];
}

void StakesView::Show(const Stakes& stakes) {
    if (!stakes.Any()) return;
    magicNeedlesParent->SetActive(stakes.magicNeedles > 0);
    rainbowYarnParent->SetActive(stakes.rainbowYarn);
    if (stakes.magicNeedles > 0) lifeAndCWPanelRewardText->SetText(fmt::format("-{}", stakes.magicNeedles));
    dynamicDescriptionText->SetText(Describe(stakes));
}

std::string StakesView::Describe(const Stakes& stakes) const {
    const bool both = stakes.magicNeedles > 0 && stakes.rainbowYarn;
    const std::string_view one = stakes.rainbowYarn ? "Rainbow Yarn" : "Magic Needles";
    if (lifeParent) return fmt::format("{}{}{}a life!", Lead, both ? "Rainbow Yarn, Magic Needles" : one, And);
    return both ? fmt::format("{}Magic Needles{}Rainbow Yarn!", Lead, And) : fmt::format("{}{}!", Lead, one);
}

}  // namespace vintral

/*
 * Builds the panel that shows coming losses as pictures with red tags over a line of text. Build
 * lays out every picture the panel may need, and Show then switches the needles and the yarn on or
 * off and picks the sentence to match. The heart is decided once, in Build, and Show reads that
 * choice back from lifeParent. The two other builders make fixed panels that need no Show.
 */
#include "game/menus/fail/StakesView.h"

#include <array>

#include "game/kit/Kit.h"
#include "game/menus/effects/LifePulses.h"

namespace vintral {
namespace {

constexpr Vec2 WellSize{kit::PopupInnerWidth, 400};
constexpr float LossSize = 210;

/// By what is at stake: the needles, the yarn, or both.
constexpr std::array WithLife{
    "<color=#735135>You will lose your</color> Magic Needles <color=#735135>and</color> a life!",
    "<color=#735135>You will lose your</color> Rainbow Yarn <color=#735135>and</color> a life!",
    "<color=#735135>You will lose your</color> Rainbow Yarn, Magic Needles <color=#735135>and</color> a life!"};
// Rows stand in the same order as in WithLife, since Show uses one index for both.
constexpr std::array WithoutLife{
    "<color=#735135>You will lose your</color> Magic Needles!",
    "<color=#735135>You will lose your</color> Rainbow Yarn!",
    "<color=#735135>You will lose your</color> Magic Needles <color=#735135>and</color> Rainbow Yarn!"};

/// A picture with the amount that goes.
kit::Widget Loss(NodeArg parent, kit::Picture picture, float size) {
    const kit::Widget loss = kit::Box(parent, Vec2(size), "loss");
    kit::Icon(loss, picture, size);
    // The tag is pulled in from the corner by 12% of the picture: at size 210 that is 25.2 to the
    // left and 25.2 up.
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
        const kit::Widget losses = kit::Row(kit::Well(root, WellSize), 32);
        if (life == LifeAtStake::Lost) {
            // The pulse goes on the heart alone, so its tag keeps still.
            Loss(losses, "heart_broken", LossSize).Into(self.lifeParent)["icon"]->Add<LifeIconPulse>();
        }
        // This text starts as "-1" like the others, until Show writes the real number of needles.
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

void StakesView::BuildBoardOnly(Node& parent) {
    const kit::Widget well = kit::Well(parent, WellSize);
    kit::Halo(well, WellSize.y, colors::White);
    kit::Icon(well, "yarn_ball", 270);
    Description(parent, "<color=#735135>You will lose your</color> progress on this board!");
}

void StakesView::Show(const Stakes& stakes) {
    // Without this, row 0 would be picked below and the text would warn of needles that nobody
    // loses.
    if (!stakes.Any()) return;
    magicNeedlesParent->SetActive(stakes.magicNeedles > 0);
    rainbowYarnParent->SetActive(stakes.rainbowYarn);
    if (stakes.magicNeedles > 0) lifeAndCWPanelRewardText->SetText(fmt::format("-{}", stakes.magicNeedles));
    // Needles alone give row 0, yarn alone 1, both 2. With 3 needles and the yarn, the tag reads
    // "-3" and the text comes from row 2.
    const int row = !stakes.rainbowYarn ? 0 : stakes.magicNeedles > 0 ? 2 : 1;
    dynamicDescriptionText->SetText((lifeParent ? WithLife : WithoutLife).at(row));
}

}  // namespace vintral

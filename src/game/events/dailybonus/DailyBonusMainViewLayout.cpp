#include "engine/render/Animator.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/events/dailybonus/DailyBonusBoxView.h"
#include "game/events/dailybonus/DailyBonusMainView.h"
#include "game/events/dailybonus/DailyBonusRecords.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float BoxSize = 280;
constexpr Vec2 BoxGap{30, 44};
constexpr Vec2 BoardSize{1000, 1120};
/// The boxes stand low and to the left, so that their lids, which open up and to the right, stay on the board.
constexpr Vec2 GridOffset{-30, -30};
constexpr float BoardY = -120;
constexpr float TitleY = 1000;
/// Above the screen's top edge, where the title waits for the intro.
constexpr float TitleStartY = 1500;
constexpr float DescriptionY = 640;
/// An icon at scale 1 takes this share of its box; the won one grows past it.
constexpr float IconShare = 0.55f;
/// Where the lid turns about: the middle of its own picture, a little above the box's.
constexpr float LidPivotY = 0.59f;

/// A hop: squashed, stretched into the air, and settled.
Tween Hop(Node& art) {
    return tween::Sequence(art)
        .Append(tween::Scale(art, {1.14f, 0.84f, 1}, 0.08f).Eased(Ease::OutQuad))
        .Append(tween::Scale(art, {0.9f, 1.12f, 1}, 0.1f).Eased(Ease::OutQuad))
        .Join(tween::AnchoredY(art, 36, 0.12f).Eased(Ease::OutQuad))
        .Append(tween::AnchoredY(art, 0, 0.14f).Eased(Ease::InQuad))
        .Join(tween::Scale(art, 1, 0.2f).Eased(Ease::OutBack));
}

}  // namespace

Ref<DailyBonusBoxView> DailyBonusBoxView::Build(Node& parent, float size) {
    const kit::Widget root = kit::Box(parent, Vec2(size), "box");
    return AssembleOn<DailyBonusBoxView>(root, [&](DailyBonusBoxView& self, Node&) {
        self.button = root.AsButton("box");
        // The box's shadow stays on the felt while the box hops.
        kit::Plate(root, {size * 0.7f, size * 0.14f}, kit::Dimming.WithAlpha(0.22f), ShapeStyle::Round)
            .At(0, -size * 0.42f);
        const kit::Widget art = kit::Group(root, "art").Fill();
        self.boxGovde = kit::Icon(art, "daily_box", size);
        self.boxKapak = kit::Icon(art, "daily_box_lid", size).Pivot({0.5f, LidPivotY}).At(0, size * (LidPivotY - 0.5f));
        self.boxAnimator = art->Add<Animator>();
        self.boxAnimator->Define(IntroState, [](Node& node) { return Hop(node); });
        self.boxAnimator->SetEnabled(false);
        self.rewardParent = kit::Box(root, Vec2(GoodPrefabManagerSO::IconSize), "reward")
                                .Scaled(size * IconShare / GoodPrefabManagerSO::IconSize);
    });
}

Ref<DailyBonusMainView> DailyBonusMainView::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "DailyBonusMainView");
    return AssembleOn<DailyBonusMainView>(screen, [&](DailyBonusMainView& self, Node& root) {
        self.panelGroup = screen;
        kit::Backdrop(root);
        self.title = kit::ScreenTitle(root, "Daily Bonus").At(0, TitleY);
        self.headerStartY = TitleStartY;
        self.headerEndY = TitleY;
        self.description = kit::Bubble(root, {820, 170}).At(0, DescriptionY);
        kit::Label(self.description, "Pick a box to win a gift!");

        const kit::Widget board = kit::Panel(root, BoardSize).At(0, BoardY);
        self.closeButton = kit::ExitButton(board, "closeButton").At(ui::TopRight, {12, 12});
        const kit::Widget grid = kit::Grid(board, 3, Vec2(BoxSize), BoxGap).At(GridOffset.x, GridOffset.y);
        for (int i = 0; i < DailyBonusRemoteConfig::BoardSize; ++i) {
            const Ref<DailyBonusBoxView> box = DailyBonusBoxView::Build(grid, BoxSize);
            box->node.name = fmt::format("box{}", i);
            self.boxes.push_back(box);
        }
    });
}

}  // namespace vintral

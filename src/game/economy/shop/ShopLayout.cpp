/*
 * Builds the whole shop: the frame of awning and curtains, the scrolling page and its three
 * sections of cards. The look picks the colours, the style of the cards and the shape of the coin
 * shelf. As cards are made they are entered in the lists that other classes work from: the reveal
 * order of CurtainParent, the card lists of ShopTab, and the groups that ShopManager shows and
 * hides. Build order therefore decides both what is drawn on top and the order in which cards
 * appear.
 */
#include "game/economy/shop/CurtainParent.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopObject.h"
#include "game/economy/shop/ShopSeparator.h"
#include "game/economy/shop/ShopTab.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/ShopBundleItem.h"
#include "game/economy/shop/cards/ShopPackItem.h"
#include "game/kit/Kit.h"
#include "game/kit/Styles.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

constexpr float SignHeight = 176;
constexpr float AwningHeight = 112;
constexpr int CoinPackCount = 6;
/// Enough for the widest window, and for the overshoot of a slide.
constexpr float Overhang = 200;
constexpr int StripeCount = 17;
constexpr float StripeWidth = 127;

struct Scheme {
    Color wall;
    Color sign;
    Color cloth;
};

Scheme SchemeOf(ShopLook look) {
    if (look == ShopLook::Classic) return {Color::Hex(0x5fb4f0), kit::Shade(kit::Neutral, 0.15f), kit::Danger};
    // Any look but Classic gets this scheme.
    return {kit::Shade(kit::Table, 0.16f), kit::Frame, kit::Accent};
}

/// Three folds of cloth that hang the whole height of the screen, the deepest on the outside.
kit::Widget SideCurtain(NodeArg parent, Color cloth, Vec2 edge, float x) {
    constexpr float FoldWidth = 56;
    // Mirrors the offsets and shadows, so that one loop serves both sides.
    const float inwards = edge == ui::Left ? 1 : -1;
    const kit::Widget curtain = kit::Box(parent, {CurtainParent::SideWidth, ui::CanvasHeight}, "curtain");
    for (const int fold : {0, 1, 2}) {
        // From the inner fold to the outer one the shade falls from 0.3 through 0.18 to 0.06,
        // while the offset from the edge goes 28, 8, -12. Each fold thus lies 20 further out than
        // the one before.
        const ShapeStyle style{.fill = kit::Shade(cloth, 0.3f - fold * 0.12f),
                               .top = kit::Shade(cloth, 0.2f - fold * 0.1f),
                               .radius = FoldWidth,
                               .shadowColor = kit::styles::SoftShadow,
                               .shadowOffset = {inwards * 6, 0},
                               .shadowBlur = 8};
        kit::styles::Shaped(curtain, "fold", {FoldWidth, ui::CanvasHeight + Overhang}, style)
            .At(edge, {inwards * (28 - fold * 20.0f), 0});
    }
    // Both curtains are placed by their left edge, which the positions in CurtainParent count on.
    // Open, the left one stands at 0 and the right one at -103, its full width in from the edge.
    // Closed, at -80 and -23, each keeps 23 of its 103 on the screen.
    return curtain.Pivot(ui::Left).At(edge, {x, 0});
}

kit::Widget Awning(NodeArg parent, const Scheme& scheme) {
    // The box is 176 + 56 = 232 high. The scrolling page starts at the same depth, so a change
    // here must be made there too.
    const kit::Widget top = kit::Box(parent, {}, "topCurtain").Dock(ui::Top, SignHeight + AwningHeight / 2).Blocking();
    for (int i = 0; i < StripeCount; ++i) {
        const Color color = i % 2 == 0 ? scheme.cloth : kit::Paper;
        const ShapeStyle style{.fill = color,
                               .top = color.Darker(0.3f),
                               .radius = ShapeStyle::Round,
                               .lip = 10,
                               .lipColor = i % 2 == 0 ? kit::Shade(color, 0.3f) : kit::Stitch,
                               .shadowColor = kit::styles::SoftShadow};
        // With 17 stripes, i - 8 runs from -8 to 8, so one stripe is centred and the outer ones
        // stand at 1016 to either side. An odd count also gives both ends the same colour.
        kit::styles::Shaped(top, "stripe", {StripeWidth, 2 * AwningHeight}, style)
            .At(ui::Top, {(i - StripeCount / 2) * StripeWidth, -SignHeight});
    }
    // The sign runs on through a wide window's margins; the awning and the curtains frame the stall in the column.
    Ref<ui::Shape>(kit::Felt(top, {}, scheme.sign).Fill({-Overhang, -Overhang, -Overhang, AwningHeight / 2}))
        ->fillsMargins = true;
    kit::Title(top, "Shop", 104).At(ui::Top, {0, -80});
    ui::RectOf(top).SetAnchoredY(CurtainParent::TopClosedY);
    return top;
}

Ref<ShopSeparator> Heading(Node& content, std::string text, Color color) {
    const kit::Widget heading = kit::Box(content, {990, 130}, "separator");
    // Each seam reaches from 292 to 492 off the centre, which fills the gap between the ribbon's
    // end at 265 and the heading's end at 495.
    for (const float side : {-1.0f, 1.0f}) kit::Seam(heading, 200, colors::White.WithAlpha(0.6f)).At(side * 392, 0);
    kit::Ribbon(heading, std::move(text), color, {530, 116});
    return heading->Add<ShopSeparator>();
}

}  // namespace

Ref<ShopManager> ShopManager::Build(Node& parent, ShopLook look) {
    return Assemble<ShopManager>(parent, "Shop", [look](ShopManager& self, Node& root) {
        const Scheme scheme = SchemeOf(look);
        // ArrangeVerticalLayout compares this number with 1, so the order of the values in
        // ShopLook matters.
        self.shopVersion = static_cast<int>(look);
        self.shopTab = root.Add<ShopTab>();

        // The panel stays hidden until OpenShop activates it. The tab sits on the root, outside
        // the part that is hidden.
        const kit::Widget panel = kit::Group(root, "panel").Into(self.panel).Hidden();
        auto& curtains = panel->Add<CurtainParent>();
        // This and shopTab must be set before BuildCards, which adds to the lists of both.
        self.curtainParent = curtains;
        kit::Background(panel, scheme.wall);
        curtains.leftCurtain = SideCurtain(panel, scheme.cloth, ui::Left, CurtainParent::LeftClosedX);
        curtains.rightCurtain = SideCurtain(panel, scheme.cloth, ui::Right, CurtainParent::RightClosedX);

        const kit::Widget content = kit::ScrollColumn(panel, {0, SignHeight + AwningHeight / 2, 0, 0}, 48);
        self.BuildCards(content.Into(self.scrollRect, self.contentVerticalLayout), look);

        // The awning follows the page so that cards scroll away beneath it, and the coin bar and
        // exit button follow the awning so that they lie on top of it.
        curtains.topCurtain = Awning(panel, scheme);
        curtains.coinBar = CoinBar::Build(panel, TargetRegistryEnvironmentType::Shop, false);
        curtains.coinBar->PlaceAtTop(ui::TopLeft, 200, -83);
        curtains.exitButton = kit::ExitButton(panel)
                                  .At(ui::TopRight, CurtainParent::ExitButtonAway)
                                  .OnClick(self, &ShopManager::ExitPressed);
        AddDefaultTarget(kit::Box(panel, Vec2(160), "goodsTarget").At(ui::Bottom, {0, 120}),
                         TargetRegistryEnvironmentType::Shop);
    });
}

void ShopManager::BuildCards(Node& content, ShopLook look) {
    std::vector<Ref<Node>> sectionCards;
    // Each card passes through here once, which enters it both in its section and in the reveal
    // order. A card built without it would never be revealed by the curtains, and its heading
    // would not know of it.
    const auto add = [&](auto card) {
        sectionCards.push_back(card->node);
        curtainParent->shopObjects.push_back(card->node.template Add<ShopObject>());
        return card;
    };
    const auto addBundle = [&](const ShopBundleItem::Design& design) {
        shopTab->bundleItems.push_back(add(ShopBundleItem::Build(content, look, design)));
    };
    // The heading is made before its cards so that it stands above them. Afterwards it receives
    // the section's list, and the exchange leaves that list empty for the next section.
    const auto section = [&](std::string title, const auto& addCards) {
        shopTab->separators.push_back(Heading(content, std::move(title), SchemeOf(look).cloth));
        addCards();
        shopTab->separators.back()->SetObservedObjects(std::exchange(sectionCards, {}), false);
    };

    section("Special Offers", [&] {
        shopTab->battlePassItems = {add(BattlePassBundleItem::Build(content, CardLocation::Shop))};
        // The list holds just the pass card at this point. Taken any later, the copy would include
        // the bundles below, and they would be hidden whenever no pass is on sale.
        battlePassObjects = sectionCards;
        addBundle({"StarterBundle", "Starter Kit", "coin2", kit::Orange});
        shopTab->noAdsPack = add(ShopBundleItem::BuildNoAds(content));
        addBundle({"NoAdsBundle", "No Ads Bundle", "coin3", kit::Neutral});
    });
    section("Bundles", [&] {
        addBundle({"SmallBundle", "Small Bundle", "coin4", Color::Hex(0x22b5b0)});
        addBundle({"MediumBundle", "Medium Bundle", "coin5", kit::Accent});
        addBundle({"LargeBundle", "Large Bundle", "coin6", kit::VeryHard});
    });
    section("Coins", [&] {
        // Classic stacks the packs in one column; otherwise the six packs make two rows of three.
        Node& shelf = look == ShopLook::Classic ? kit::Column(content, 32)
                                                : kit::Grid(content, 3, ShopPackItem::TileSize, {21, 36});
        // Sizes count from 1, because they become part of the names: CoinPack1 with coin1, up to
        // CoinPack6 with coin6.
        for (int size = 1; size <= CoinPackCount; ++size) {
            shopTab->packItems.push_back(
                add(ShopPackItem::Build(shelf, look, fmt::format("CoinPack{}", size), fmt::format("coin{}", size))));
        }
    });

    // The no-ads pack was not added through addBundle, so it has to join the bundles here. The
    // list may hold cards with no such good, since ApplyNoAdsCards passes over them.
    noAdsObjects = shopTab->bundleItems;
    noAdsObjects.push_back(shopTab->noAdsPack);
}

}  // namespace vintral

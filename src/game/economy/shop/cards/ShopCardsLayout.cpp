/*
 * Builds the widgets of the shop's cards and hands them to the card components, whose amounts and
 * prices are filled in later by their Init methods. AssembleOn gives each builder the new
 * component, and the builder sets its id or place, its labels and its buy button. Positions are
 * offsets of a widget's centre from an anchor, unless a pivot is set, and y grows upwards.
 */
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/ShopBundleItem.h"
#include "game/economy/shop/cards/ShopPackItem.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float CardWidth = 990;
constexpr Vec2 TraySize{CardWidth - 64, 300};
constexpr float WellHeight = 252;
constexpr Vec2 BuyButtonSize{310, 124};

kit::Widget OneLine(kit::Widget label, Vec2 size) {
    label->Get<ui::Text>()->SetWrap(false);
    return label.Size(size);
}

/// A picture in a pool of light.
kit::Widget Showpiece(NodeArg parent, const std::string& art, float size, Color light = kit::Reward) {
    const kit::Widget piece = kit::Box(parent, Vec2(size), "showpiece");
    kit::Halo(piece, size * 1.25f, light.WithAlpha(0.8f));
    kit::Icon(piece, art, size);
    return piece;
}

/// A good's picture over its amount, which is the result.
kit::Widget Counted(NodeArg parent, const char* art, float width) {
    const kit::Widget cell = kit::Box(parent, {width, WellHeight}, "good");
    kit::Icon(cell, art, width).At(0, 34);
    // Returns the label, not the cell, so that callers keep the part they must fill with the
    // amount.
    return OneLine(kit::Label(cell, "", 60), {width + 10, 76}).At(0, -76).Outlined(kit::Ink);
}

/// A wide card with a picture on the left, and a heading and a line of words beside it.
kit::Widget Banner(Node& parent, const std::string& name, Color color, const std::string& art, std::string heading,
                   std::string words) {
    const kit::Widget card = kit::Felt(parent, {CardWidth, 330}, color).Named(name);
    Showpiece(card, art, 240, colors::White).At(ui::Left, {170, 0});
    OneLine(kit::Title(card, std::move(heading), 80), {620, 100}).Align(ui::Left).At(ui::TopLeft, {320, -88});
    kit::Label(card, std::move(words), kit::CaptionSize)
        .Size({300, 130})
        .Align(ui::Left)
        .At(ui::BottomLeft, {322, 112});
    return card;
}

}  // namespace

Ref<ShopPackItem> ShopPackItem::Build(Node& parent, ShopLook look, const std::string& uniqueId,
                                      const std::string& art) {
    // Any look but Classic gets the upright tile, with the button below the amount.
    const bool isRow = look == ShopLook::Classic;
    const kit::Widget card = kit::Tile(parent, isRow ? Vec2(CardWidth, 210) : TileSize).Named(uniqueId);
    return AssembleOn<ShopPackItem>(card, [&](ShopPackItem& self, Node&) {
        self.PackUniqueId = uniqueId;
        if (isRow) {
            Showpiece(card, art, 180).At(ui::Left, {140, 0});
            self.productAmountText =
                OneLine(kit::Label(card, "", 80), {350, 110}).Align(ui::Left).At(ui::Left, {270, 0});
            self.BuildBuyButton(card, BuyButtonSize).At(ui::Right, {-195, 6});
        } else {
            Showpiece(card, art, 230).At(ui::Top, {0, -135});
            self.productAmountText = OneLine(kit::Label(card, "", 66), {280, 80}).At(ui::Top, {0, -280});
            self.BuildBuyButton(card, {272, 116}).At(ui::Bottom, {0, 90});
        }
    });
}

Ref<ShopBundleItem> ShopBundleItem::Build(Node& parent, ShopLook look, const Design& design) {
    const bool isClassic = look == ShopLook::Classic;
    const kit::Widget card = kit::Felt(parent, {CardWidth, 516}, design.color).Named(design.uniqueId);
    return AssembleOn<ShopBundleItem>(card, [&](ShopBundleItem& self, Node&) {
        // ShopTab finds the bundle by this id, so it must match the catalogue's.
        self.BundleUniqueId = design.uniqueId;
        // The classic look has the name and the price above the goods.
        const float up = isClassic ? -1 : 1;
        // Classic (up = -1) puts the tray at y -64 and the title line at 160; otherwise they are
        // at 76 and -160. In Classic the tray's top edge is then at 86 and the button's lower edge
        // at 104, which leaves only 18 between them.
        const kit::Widget tray = kit::Tile(card, TraySize).At(0, up * 70 + 6);
        self.BuildGoods(tray, design.art);
        const float lineY = up * -160;
        self.bundleTitle = OneLine(kit::Title(card, design.title, 70), {560, 100}).Align(ui::Left).At(-440, lineY);
        self.BuildBuyButton(card, BuyButtonSize).At(296, lineY + 6);

        self.noAdsBadge = kit::Icon(tray, "no_ads", 130).At(ui::TopLeft, {250, -58}).Turned(-12);
        // Hidden until ShowGoods decides from the bundle's showRibbon.
        self.ribbonObject =
            kit::Tag(card, "", kit::Danger, {300, 76}).At(ui::TopLeft, {170, -2}).Turned(4).Shining().Hidden();
    });
}

void ShopBundleItem::BuildGoods(NodeArg tray, const std::string& art) {
    constexpr float HrWidth = 186;
    constexpr float Margin = 22;
    Showpiece(tray, art, 200).At(ui::Left, {140, 40});
    coinCountTxt = OneLine(kit::Label(tray, "", 72), {260, 90}).At(ui::BottomLeft, {140, 56}).Outlined(kit::Ink);

    // The left edge is fixed 652 from the tray's right side, so a change of width moves only the
    // right edge. At 430 wide it ends 222 from the side, 14 short of the hours well, which starts
    // at 208. At 630 it ends at the margin of 22 and covers that well's place, so the well must
    // then be hidden.
    const kit::Widget boosters = kit::Well(tray, {MediumContainerWidth, WellHeight}).Pivot(ui::Left);
    boostersContainerImage = boosters.At(ui::Right, {-Margin - BigContainerWidth, 0});
    const kit::Widget row = kit::Row(boosters, 0).Into(boostersContainerLayout);
    for (const char* booster : {"scissors", "bobbins_up", "shuffle"}) {
        boostersCountTexts.push_back(Counted(row, booster, 134));
    }

    hrContainer = kit::Well(tray, {HrWidth, WellHeight}).At(ui::Right, {-Margin - HrWidth / 2, 0});
    hrText = Counted(hrContainer, "heart_infinite", 150);
}

Ref<ShopBundleItem> ShopBundleItem::BuildNoAds(Node& parent) {
    const kit::Widget card =
        Banner(parent, "NoAds", kit::Neutral, "no_ads", "Remove Ads", "No pop-ups or banners, ever");
    // No title, goods or badge fields are set here, so this card takes InitNoAds; Init would write
    // to labels it does not have.
    return AssembleOn<ShopBundleItem>(card, [&](ShopBundleItem& self, Node&) {
        self.BundleUniqueId = "NoAds";
        self.BuildBuyButton(card, BuyButtonSize).At(ui::BottomRight, {-199, 112});
    });
}

Ref<BattlePassBundleItem> BattlePassBundleItem::Build(Node& parent, CardLocation location) {
    const kit::Widget card =
        Banner(parent, "BattlePass", kit::Orange, "chest3", "Season Pass", "Unlock every premium prize");
    return AssembleOn<BattlePassBundleItem>(card, [&](BattlePassBundleItem& self, Node&) {
        // Decides the purchase source and which popup hears of the purchase.
        self.cardLocation = location;
        // The heading from Banner, kept so that the pass can write its own name over it.
        self.battlePassNameText = card["title"];
        self.timerText = kit::TimerTag(card).At(ui::TopRight, {-170, 0});
        // Both start hidden; SetExtraInfoTagText shows each one that gets a text.
        self.extraInfoTagText = {kit::Tag(card, "").At(ui::TopLeft, {130, 0}).Hidden(),
                                 kit::Tag(card, "").At(ui::TopLeft, {350, 0}).Hidden()};
        self.BuildBuyButton(card, BuyButtonSize).At(ui::BottomRight, {-199, 112});
    });
}

}  // namespace vintral

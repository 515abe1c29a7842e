/*
 * Assembles the pass screen in code and stores its parts in the components that run it.
 * BattlePassUIManager::Build lays header, ladder and footer on one root, then adds the animator,
 * the info panel and the first claim's mask. Ladder rows are not made at that point: BuildLadder
 * hands two list builders templates that call the row classes' own Build methods. Rows of the back
 * and front layers must match in height and order, because two separate stacks place them. Fields
 * set from ThemeArt are the places where BattlePassUIManager::ApplyTheme lays a theme's art.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/pass/animation/BattlePassAnimator.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/popups/BattlePassInfoPanel.h"
#include "game/pass/popups/InfoBubbleUI.h"
#include "game/pass/popups/TutorialUnmaskedGraphic.h"
#include "game/pass/screen/BackgroundListBuilder.h"
#include "game/pass/screen/BattlePassUIManager.h"
#include "game/pass/screen/BattlePassUITier.h"
#include "game/pass/screen/BonusBankUI.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/ProgressHeader.h"
#include "game/pass/screen/PurchaseButtonController.h"
#include "game/pass/screen/RewardIcon.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierListBuilder.h"
#include "game/pass/scroll/LimitedElasticScrollRect.h"
#include "game/pass/scroll/ScrollHandler.h"
#include "game/pass/scroll/ScrollItemVisibilityManager.h"

namespace vintral {
namespace {

// The header and footer heights are also the list's top and bottom insets in BuildLadder, so
// changing one moves the list with it.
constexpr float HeaderHeight = 560;
constexpr float FooterHeight = 300;
// The bands, the separator line and the list's mask take the same number as their fillsFrom, so
// the inset and what runs past it change together.
constexpr float ListSideInset = 24;
/// Tall enough that the claim button, which hangs below its slot, and the first claim's lit hole around the two stay
/// clear of the next row's slot and its padlock.
constexpr float TierRowHeight = 340;
// Caption and bank rows exist in both layers and read these heights in both. A row taller in one
// layer would shift the rows below it against the other layer.
constexpr float LabelRowHeight = 130;
constexpr float BankRowHeight = 480;
/// The middles of the free and premium slots, left and right of the ladder's rail.
constexpr float TrackX = 300;
// Around a middle of 300 a slot spans 140 to 460 from the rail, which leaves 74 between it and the
// tier number, whose half width is 66.
constexpr Vec2 SlotSize{320, 250};
/// The claim button sits on the slot's foot, half of it below.
constexpr Vec2 ClaimSize{220, 92};
// With half the button's height, 46, this puts the button's lower edge 60 below the slot.
// FirstClaimArrowBelow then comes to (250 + 46 + 14) / 2 + 105 = 260.
constexpr float ClaimDrop = 14;
/// From the middle of the first claim's hole, the slot with its Claim below it, to the arrow under it, clear of the
/// hole's margin.
constexpr float FirstClaimArrowBelow = (SlotSize.y + ClaimSize.y / 2 + ClaimDrop) / 2 + 105;
constexpr float RewardPictureSize = 150;
constexpr float RailWidth = 40;
constexpr float NumberSize = 132;
constexpr float ChestContentSize = 110;

constexpr auto LockedBand = Color::Hex(0xd8d0ee);
constexpr auto ReachedBand = Color::Hex(0xffe9b0);
constexpr auto LockedRail = Color::Hex(0xb3a6da);
constexpr auto PremiumPaper = Color::Hex(0xfff0c4);

/// A plain picture that covers its parent; its theme may lay art over it. In a wide window it runs on across the
/// margins, as the list's rows do.
kit::Widget Band(NodeArg parent, Color color, std::string name) {
    const kit::Widget band = kit::Group(parent, std::move(name));
    ui::Image& image = band->Add<ui::Image>();
    image.color = color;
    image.fillsMargins = true;
    image.fillsFrom = ListSideInset;
    return band;
}

/// A row that the list culls when it is out of sight.
kit::Widget ListRow(NodeArg parent, float height, std::string name) {
    // The zero width is made good by stretchAcross on the layer's stack, so the height is what
    // counts here.
    const kit::Widget row = kit::Box(parent, {0, height}, std::move(name));
    row->Add<ui::CanvasGroup>();
    row->Add<ScrollVisibilityItem>();
    return row;
}

// Builds one half of a tier row and stores its parts in the track. BattlePassUITier::Build calls
// it once for each side, so the halves share one layout and differ in side, paper, name and label.
void BuildTrack(TierTrackUI& track, Node& parent, bool isPremium) {
    const std::string name = isPremium ? "premium" : "free";
    const kit::Widget slot = kit::Tile(parent, SlotSize, isPremium ? PremiumPaper : kit::Paper)
                                 .AsButton("trackButton")
                                 .At(isPremium ? TrackX : -TrackX, 0)
                                 .Named(name);
    track.Label = isPremium ? "Premium" : "Free";
    track.IsPremium = isPremium;
    track.TrackRoot = slot;
    track.TrackButton = slot;
    track.RewardIcon = RewardIcon::Build(slot, RewardPictureSize);
    track.LockIcon = kit::Icon(slot, "lock", 76).At(ui::TopRight, {-34, -34});
    // Plate and check sit in one group, so ClaimedIcon shows or hides them together. The plate is
    // half clear, which keeps the taken reward visible.
    const kit::Widget claimed = kit::Group(slot, "claimed");
    kit::Plate(claimed, SlotSize, colors::White.WithAlpha(0.55f), 36);
    kit::Icon(claimed, "check", 120);
    track.ClaimedIcon = claimed;
    track.ClaimButton = kit::Button(slot, "claimButton", "Claim", kit::Go, ClaimSize).At(ui::Bottom, {0, -ClaimDrop});
    // The frame takes in the slot and the part of the button below it: 46 + 14 = 60 makes it 310
    // tall, and lowering it by half of that, 30, keeps its top on the slot's top edge.
    // ShowFirstClaimMask places and sizes the mask by this box.
    const float overhang = ClaimSize.y / 2 + ClaimDrop;
    track.TutorialFrame = kit::Box(slot, {SlotSize.x, SlotSize.y + overhang}, "tutorialFrame").At(0, -overhang / 2);
    track.InfoBubbleUI = InfoBubbleUI::Build(slot);
}

/// The header: the pass's name and time, and the way to the next tier or, past the last, to the next coins.
void BuildHeader(BattlePassUIManager& self, Node& root) {
    const kit::Widget header = kit::Box(root, {0, HeaderHeight}, "header").Dock(ui::Top, HeaderHeight);
    self.headerArtwork = ThemeArt(header);
    const kit::Widget progressHeader = kit::Group(header, "progressHeader");
    ProgressHeader& top = progressHeader->Add<ProgressHeader>();
    self.progressHeader = top;
    top.titleText = kit::Ribbon(header, "Battle Pass", kit::Accent, {720, 150}).At(ui::Top, {0, -150});
    self.infoButton = kit::RoundButton(header, "infoButton", "info", kit::Neutral, 130).At(ui::TopLeft, {110, -150});
    self.closeButton = kit::ExitButton(header).At(ui::TopRight, {-110, -150});
    top.timerText = kit::TimerTag(header, "", {360, 84}).At(ui::Top, {0, -290});

    // With its middle 450 below the header's top, the strip spans 365 to 535 and stays inside the
    // header's 560.
    const kit::Widget strip = kit::Felt(header, {980, 170}, kit::Frame).At(ui::Top, {0, -450});
    self.headerFg = ThemeArt(strip);
    // Tier progress and bonus progress lie in the same place on the strip. The bonus group starts
    // hidden, and ProgressHeader holds both roots to choose between them.
    const kit::Widget tiers = kit::Group(strip, "tierProgress");
    top.tierProgressRoot = tiers;
    const kit::Widget token = kit::Box(tiers, {150, 150}, "token").At(ui::Left, {90, 0});
    self.tierCountBackground = kit::Icon(token, "pass_tier_done", 140);
    self.tierTokenImage = ThemeArt(token);
    top.currentTierText = kit::Label(token, "0", 64).Outlined(kit::Frame).Size({120, 100});
    const kit::Widget tierBar = kit::ProgressBar(tiers, {700, 72}, kit::Reward).At(ui::Right, {-390, 0});
    tierBar.Into(top.progressFill, top.xpText);
    self.tierProgressBg = ThemeArt(tierBar);
    // The index looks a child up by name, so this depends on the name that the kit gives a bar's
    // fill.
    self.tierProgressFill = ThemeArt(tierBar["fill"]);

    const kit::Widget bank = kit::Group(strip, "bonusProgress").Hidden();
    top.xpConversionRoot = bank;
    const kit::Widget key = kit::Box(bank, {150, 150}, "token").At(ui::Left, {90, 0});
    kit::Icon(key, "key", 120);
    self.bonusTokenImage = ThemeArt(key);
    // Shorter than the tier bar because the coin pill takes the right end: from the strip's left,
    // this bar ends at 725 and the pill starts at 740.
    const kit::Widget bankBar = kit::ProgressBar(bank, {470, 72}, kit::Reward).At(0, 0);
    bankBar.Into(top.xpConversionFill, top.xpConversionText);
    self.bonusProgressBg = ThemeArt(bankBar);
    self.bonusProgressFill = ThemeArt(bankBar["fill"]);
    top.xpConversionCoinText = kit::Pill(bank, "0", "coin", {220, 90}).At(ui::Right, {-130, 0});
}

/// The ladder: a back layer of bands and a front layer of rewards, row for row, in a list that culls what is out of
/// sight.
void BuildLadder(BattlePassUIManager& self, Node& root) {
    const kit::Widget area = kit::Group(root, "list").Fill({ListSideInset, HeaderHeight, ListSideInset, FooterHeight});
    auto& view = area->Add<LimitedElasticScrollRect>();
    self.scrollRect = view;
    // GetOrAdd keeps a mask that the node may already carry instead of adding a second. Without
    // the widening below, the mask would cut the bands off at the list's sides.
    ui::Mask& clip = area->GetOrAdd<ui::Mask>();
    clip.fillsMargins = true;
    clip.fillsFrom = ListSideInset;
    // The content starts with no height, and the tier controller's ResizeContent sets it once
    // there are rows.
    const kit::Widget content = kit::Box(area, {}, "content").Dock(ui::Top, 0);
    view.content = ui::RectOf(content);
    // One recipe makes both layers: a column without gaps that grows with its rows and stretches
    // them across. This keeps a row in one layer level with its partner in the other.
    const auto layer = [&](std::string name) {
        const kit::Widget container = kit::Box(content, {}, std::move(name)).Dock(ui::Top, 0);
        auto& stack = container->Add<ui::StackLayout>(ui::Flow::Column, 0);
        stack.fitHeight = true;
        stack.stretchAcross = true;
        return container;
    };
    const kit::Widget back = layer("background");
    const kit::Widget front = layer("foreground");

    // The handler counts rows in the front layer. Setup tells it through childOffset whether a
    // caption row comes before the first tier.
    auto& handler = area->Add<ScrollHandler>();
    handler.scrollRect = view;
    handler.tierContainer = ui::RectOf(front);
    self.scrollHandler = handler;
    auto& culling = area->Add<ScrollItemVisibilityManager>();
    culling.viewport = ui::RectOf(area);
    culling.scrollRect = view;
    self.scrollItemVisibilityManager = culling;

    // Both builders hold functions in place of finished rows. The lambdas capture nothing, so they
    // stay valid after this function returns.
    auto& backBuilder = root.Add<BackgroundListBuilder>();
    backBuilder.backgroundContainer = back;
    backBuilder.backgroundRowPrefab = [](Node& parent) { return TierBackground::Build(parent); };
    backBuilder.labelRowPrefab = [](Node& parent) { return LabelRowBackground::Build(parent); };
    backBuilder.backgroundSeparatorPrefab = [](Node& parent) { return BackgroundSeperator::Build(parent); };
    backBuilder.bonusBankBackgroundPrefab = [](Node& parent) -> Ref<Node> {
        // The bank's back row needs no component, just a band of the same height as BonusBankUI's
        // row in front of it.
        const kit::Widget row = ListRow(parent, BankRowHeight, "bonusBankBackground");
        Band(row, kit::Shade(kit::Table, 0.08f), "band");
        return row;
    };
    self.backgroundListBuilder = backBuilder;

    auto& frontBuilder = root.Add<TierListBuilder>();
    frontBuilder.foregroundContainer = front;
    // The titles use TrackX as the slots do, so they stay centred over their tracks. IncludesLabel
    // tests this template, and its answer decides for both layers whether there is a caption row.
    frontBuilder.labelRowPrefab = [](Node& parent) -> Ref<Node> {
        const kit::Widget row = ListRow(parent, LabelRowHeight, "labels");
        kit::Label(row, "Free", 60).Outlined(kit::Frame).At(-TrackX, 0).Named("freeTitle");
        kit::Label(row, "Premium", 60).Outlined(kit::Orange).At(TrackX, 0);
        return row;
    };
    frontBuilder.tierPrefab = [](Node& parent) { return BattlePassUITier::Build(parent); };
    frontBuilder.separatorPrefab = [](Node& parent) { return LockedTierSeperator::Build(parent); };
    frontBuilder.bonusBankForegroundPrefab = [](Node& parent) -> Ref<Node> {
        return Ref<Node>(BonusBankUI::Build(parent)->node);
    };
    self.tierListBuilder = frontBuilder;
}

/// The footer: the premium track's purchase, or the mark that it is owned.
void BuildFooter(BattlePassUIManager& self, Node& root) {
    const kit::Widget footer = kit::Box(root, {0, FooterHeight}, "footer").Dock(ui::Bottom, FooterHeight);
    auto& purchase = footer->Add<PurchaseButtonController>();
    self.purchaseController = purchase;
    // The button and the owned mark share one place. The mark is switched off at the end, so a new
    // footer shows the button first.
    const kit::Widget activate = kit::Button(footer, "activateButton", "Activate", kit::Go).At(0, 10);
    purchase.activateButton = activate;
    purchase.activateText = activate["caption"];
    self.activateBtnImage = ThemeArt(activate);
    const kit::Widget active = kit::Felt(footer, {640, 170}, kit::Reward).At(0, 10).Named("activeButton");
    purchase.activeButton = active;
    const kit::Widget owned = kit::Row(active, 20);
    kit::Icon(owned, "check", 90);
    kit::Label(owned, "Premium", kit::ButtonSize).Outlined(kit::Orange);
    self.activeBtnImage = ThemeArt(active);
    active->SetActive(false);
}

}  // namespace

// Puts the picture and its amount in a box raised 22 above the parent's middle. In a slot with a
// size of 150, the amount ends 81 below the middle and the claim button begins at 93, so the two
// stay apart.
Ref<RewardIcon> RewardIcon::Build(Node& parent, float size) {
    // The amount lies over the foot of the picture, as on a sticker, leaving room below for a claim button.
    const kit::Widget box = kit::Box(parent, {size + 80, size}, "reward").At(0, 22);
    // AssembleOn puts the component on a node that already exists, here the box. The lambda
    // borrows locals by reference, so it has to run before Build returns.
    return AssembleOn<RewardIcon>(box, [&](RewardIcon& icon, Node&) {
        icon.iconImage = kit::Icon(box, "coin", size);
        icon.countText = kit::Label(box, "", 50).Outlined(kit::Frame).Size({size + 80, 64}).At(ui::Bottom, {0, 4});
    });
}

// The bubble's middle lies 120 above its parent's top edge and it is 230 tall, so its box ends 5
// above a slot. A message and a row of chest contents share the space inside.
Ref<InfoBubbleUI> InfoBubbleUI::Build(Node& parent) {
    const kit::Widget bubble = kit::Bubble(parent, {460, 230}).At(ui::Top, {0, 120}).Named("infoBubble");
    return AssembleOn<InfoBubbleUI>(bubble, [&](InfoBubbleUI& self, Node&) {
        self._messageText = kit::Label(bubble, "", 40).Size({400, 170});
        self._chestContentsContainer = kit::Row(bubble, 12).At(0, 10);
        // This function is kept after Build ends, so it captures nothing and takes the parent and
        // the item as arguments.
        self._rewardIconPrefab = [](Node& parent, const RewardData& content) {
            kit::RewardCell(parent, content.Icon(), content.QuantityText(), ChestContentSize);
        };
    });
}

// A new back row looks locked: both fills stand at 0, which leaves the locked band and rail in
// sight. FillUnlockedBackgrounds later sets the band's fill to 0 or 1.
Ref<TierBackground> TierBackground::Build(Node& parent) {
    const kit::Widget row = ListRow(parent, TierRowHeight, "tierBackground");
    return AssembleOn<TierBackground>(row, [&](TierBackground& self, Node&) {
        self.lockedBackgroundImage = Band(row, LockedBand, "locked");
        const Ref<ui::Image> reached = Band(row, ReachedBand, "reached");
        reached->fill = ui::Fill::FromTop;
        reached->fillAmount = 0;
        // Both fields refer to one picture, so a fill set through the first also changes what the
        // second shows.
        self.unlockedBackgroundMaskImage = reached;
        self.unlockedBackgroundImage = reached;
        // The rail is as tall as its row and the stack leaves no gaps, so the rails of
        // neighbouring rows join into one line.
        const kit::Widget rail = kit::Box(row, {RailWidth, TierRowHeight}, "rail");
        rail->Add<ui::Image>().color = LockedRail;
        self.progressBarBgImage = rail;
        const kit::Widget fill = kit::Group(rail, "fill");
        ui::Image& fillImage = fill->Add<ui::Image>();
        fillImage.color = kit::Reward;
        fillImage.fill = ui::Fill::FromTop;
        fillImage.fillAmount = 0;
        self.progressFillImage = fillImage;
        const kit::Widget seam = kit::Seam(row, 2000).At(ui::Bottom, {0, 2});
        self.separatorImage = ThemeArt(seam);
    });
}

Ref<LabelRowBackground> LabelRowBackground::Build(Node& parent) {
    const kit::Widget row = ListRow(parent, LabelRowHeight, "labelBackground");
    return AssembleOn<LabelRowBackground>(row, [&](LabelRowBackground& self, Node&) {
        self.bgImage = Band(row, kit::Frame, "band");
        // Unlike a tier's rail, this one gets no colour of its own here; its two fields are places
        // for theme art on the same box.
        const kit::Widget rail = kit::Box(row, {RailWidth, LabelRowHeight}, "rail").At(ui::Bottom, {0, 0});
        self.progressBarBgImage = ThemeArt(rail);
        self.progressBarFillImage = ThemeArt(rail);
        self.separator = ThemeArt(kit::Seam(row, 2000).At(ui::Bottom, {0, 2}));
    });
}

Ref<BackgroundSeperator> BackgroundSeperator::Build(Node& parent) {
    const kit::Widget line = kit::Box(parent, {0, 10}, "backgroundSeparator").Dock(ui::Top, 10);
    // In the stack's flow the line would take 10 of height and push the back rows below it out of
    // step with the front ones. PositionBackgroundSeparator places it instead.
    line->Add<ui::LayoutElement>().ignoreLayout = true;
    return AssembleOn<BackgroundSeperator>(line, [&](BackgroundSeperator& self, Node&) {
        ui::Image& image = line->Add<ui::Image>();
        image.color = kit::Accent;
        // It runs on across a wide window's margins, as the bands that it lies on do.
        image.fillsMargins = true;
        image.fillsFrom = ListSideInset;
        self.seperatorImage = image;
    });
}

Ref<LockedTierSeperator> LockedTierSeperator::Build(Node& parent) {
    // It takes no height, so that the two layers keep lining up row for row; its padlock sits on the line.
    const kit::Widget row = kit::Box(parent, {0, 0}, "lockSeparator");
    return AssembleOn<LockedTierSeperator>(row, [&](LockedTierSeperator& self, Node&) {
        // The disc reaches 56 into the rows above and below the line. The tier number there starts
        // 104 from the line, so the two don't meet.
        const kit::Widget plate = kit::Disc(row, 112, kit::Accent);
        self.lockBgImage = ThemeArt(plate);
        kit::Icon(plate, "lock", 76);
    });
}

Ref<BattlePassUITier> BattlePassUITier::Build(Node& parent) {
    const kit::Widget row = ListRow(parent, TierRowHeight, "tier");
    return AssembleOn<BattlePassUITier>(row, [&](BattlePassUITier& self, Node&) {
        BuildTrack(self.freeTrack, row, false);
        BuildTrack(self.premiumTrack, row, true);
        const kit::Widget number = kit::Box(row, Vec2(NumberSize), "number");
        self.tierNumberBg = kit::Icon(number, "pass_tier", NumberSize);
        // The completed picture lies on the plain one and fills from the bottom, so a partial
        // amount shows a badge that is partly done.
        const Ref<ui::Image> done = kit::Icon(number, "pass_tier_done", NumberSize);
        done->fill = ui::Fill::FromBottom;
        self.tierNumberBgCompleted = done;
        // Both completed looks are kept as sprites, so the badge can change its picture without a
        // new node.
        self.tierNumberCompletedStarSprite = kit::Picture("star").sprite;
        self.tierNumberCompletedStandardSprite = kit::Picture("pass_tier_done").sprite;
        self.tierNumberText = kit::Label(number, "1", 60).Outlined(kit::Frame).Size(Vec2(NumberSize - 20));
    });
}

Ref<BonusBankUI> BonusBankUI::Build(Node& parent) {
    const kit::Widget row = ListRow(parent, BankRowHeight, "bonusBank");
    return AssembleOn<BonusBankUI>(row, [&](BonusBankUI& self, Node&) {
        const kit::Widget panel = kit::Panel(row, {900, 420}, kit::Reward).At(0, -10);
        kit::Ribbon(panel, "Safe Coins", kit::Orange, {520, 120}).At(ui::Top, {0, 10});
        // Measured from the panel's left, the safe ends at 260, and the hint and the progress box
        // start at 290.
        const kit::Widget safe = kit::Box(panel, {220, 220}, "case").At(ui::Left, {150, -20});
        kit::Icon(safe, "chest3", 200);
        self.caseImage = ThemeArt(safe);
        self.hintText = kit::Label(panel, "", 42).Size({580, 200}).At(ui::Right, {-320, 20});
        const kit::Widget progress = kit::Box(panel, {580, 90}, "progress").At(ui::Right, {-320, -110});
        kit::ProgressBar(progress, {560, 70}, kit::Reward).Into(self.coinBankFill, self.coinBankText);
        // The bar has a box around it so that progressRoot covers bar and text together.
        self.progressRoot = progress;
    });
}

Ref<BattlePassUIManager> BattlePassUIManager::Build(Node& parent) {
    return Assemble<BattlePassUIManager>(parent, "BattlePassUIManager", [](BattlePassUIManager& self, Node& root) {
        // The path starts with the name that BuildHeader gives its box, so the two strings must
        // agree.
        root.Add<kit::OverlayMark>("header/exitButton");
        kit::Background(root, kit::Table);
        self.headerBg = ThemeArt(root);
        BuildHeader(self, root);
        BuildLadder(self, root);
        BuildFooter(self, root);

        // The animator gets its visibility manager from self, so BuildLadder must have run before
        // this; until then the field is empty.
        auto& reveal = root.Add<BattlePassAnimator>();
        reveal.ui = self;
        reveal.scrollItemVisibilityManager = self.scrollItemVisibilityManager;
        self.animator = reveal;

        self.infoPanel = BattlePassInfoPanel::Build(root);
        self.firstClaimTutorialMask = TutorialUnmaskedGraphic::Build(root);
        // The first free reward stands right under the tracks' titles, and a narrow screen leaves no room beside it:
        // the arrow points up at it from below, over the next stage, where from above it covered "Free".
        self.firstClaimTutorialMask->arrowOffset = {0, -FirstClaimArrowBelow, 0};
        // The turn goes with the offset above: an arrow moved to another side of the reward needs
        // another angle.
        kit::Widget(*self.firstClaimTutorialMask->arrow).Turned(90);
        self.infoPanelProgressSliderImage = ThemeArt(self.infoPanel->node);
        // The finished screen starts switched off, and Setup switches it on after finding its
        // pass.
        root.SetActive(false);
    });
}

}  // namespace vintral

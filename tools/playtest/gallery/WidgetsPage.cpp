/*
 * Builds a page that shows the kit's widgets side by side: a scrolling column of samples and
 * settings, with a top bar and a tab bar as its siblings on the page. The widgets hold fixed
 * sample values; the code here adds behaviour only to the settings, whose label follows the
 * toggle, and to the tabs, which select one another off.
 */
#include "game/kit/Kit.h"
#include "playtest/gallery/Gallery.h"

namespace vintral::gallery {
namespace {

void AddTopBar(NodeArg page) {
    const kit::Widget bar = kit::Row(page, 64).At(ui::Top, {0, -130});
    kit::IconButton(bar, "profileButton", "🐱", kit::Reward, 160);
    kit::Pill(bar, "5 Max", "heart");
    // The plus button is a child of the pill, so its place at the right is measured on the pill
    // and not on the bar.
    kit::PlusButton(kit::Pill(bar, "1240", "coin", {340, 96}), "shopButton").At(ui::Right);
}

void AddSamples(NodeArg list) {
    const Ref<ui::TextField> name = kit::TextField(list, "nameField", {820, 130}, "Your name");
    name->characterLimit = 20;
    kit::ColorPicker(list, "yarnPicker", kit::Accent);

    const kit::Widget features = kit::Row(list, 56);
    kit::Pill(kit::RoundButton(features, "giftButton", "gift"), "2d 4h", {}, {190, 64}).At(ui::Bottom, {0, -8});
    kit::Badge(kit::IconButton(features, "scissorsButton", "scissors", kit::Reward, 190), "3");
    kit::TimerTag(features, "5h 12m");
    kit::Tag(features, "New");

    const kit::Widget pair = kit::Row(list);
    kit::IconTextButton(pair, "advertButton", "video", "Free", kit::Neutral, kit::HalfButton);
    kit::PriceButton(pair, "buyButton", "", 1900, kit::Go, kit::HalfButton);

    const kit::Widget looks = kit::Row(list, 16);
    // The same button in four colours, to compare the looks next to each other.
    for (const Color color : {kit::Hard, kit::VeryHard, kit::ExtremeHard, kit::Disabled}) {
        kit::Button(looks, "playButton", "Play", color, {250, 116});
    }

    const kit::Widget bubble = kit::Bubble(list, {820, 280});
    const kit::Widget rewards = kit::Row(bubble);
    kit::RewardCell(rewards, "coin", "500");
    kit::RewardCell(rewards, "scissors", "x2");
    kit::RewardCell(rewards, "heart", "30m");

    const kit::Widget prize = kit::Box(list, {900, 360});
    kit::Rays(prize, 620);
    kit::Halo(prize, 420);
    kit::Icon(prize, "trophy", 240);
    kit::Title(prize, "Well Done!").At(ui::Bottom, {0, 30});
}

void AddSetting(NodeArg list, const std::string& name) {
    const kit::Widget row = kit::Row(kit::Tile(list, {960, 170})).Fill({48, 0});
    kit::Label(row, name, kit::ButtonSize).Align(ui::Left).Flexible();
    // The label starts as "On" to agree with the toggle's initial true. The subscription only
    // rewrites it on a change, so the two starting values must be kept in step by hand.
    const Ref<ui::Text> state = kit::Label(row, "On").Colored(kit::FadedInk);
    const Ref<ui::Toggle> toggle = kit::Toggle(row, name, true);
    toggle->onChanged.Subscribe(state, [state](bool on) { state->SetText(on ? "On" : "Off"); });
}

void AddTabs(NodeArg page) {
    const kit::Widget bar = kit::Plate(page, {}, kit::Shade(kit::Frame, 0.12f), 0).Dock(ui::Bottom, 220).Blocking();
    kit::Seam(bar, 1900, colors::White.WithAlpha(0.4f)).At(ui::Top, {0, -20});
    const kit::Widget tabs = kit::Row(bar, 40);
    // The first entry spells out std::pair because the loop takes the element type from it; the
    // bare braces after it have no type of their own.
    for (const auto& [name, icon] : {std::pair{"Shop", "shop"}, {"Home", "home"}, {"Cards", "cards"}}) {
        const Ref<Node> tab = kit::Tab(tabs, name, icon, name, {300, 220});
        kit::Widget(tab).OnClick(tab, [tab] {
            // Goes through all tabs of the bar, the tapped one included, so exactly one ends up
            // selected whichever was selected before.
            for (Node* other : tab->Parent()->Children()) kit::SelectTab(other, other == tab.Get());
        });
    }
    // Finds the tab by the node name that kit::Tab was given above, so this must be one of the
    // names in the list.
    kit::SelectTab(tabs["Home"], true);
}

}  // namespace

void BuildWidgets() {
    const kit::Widget page = kit::Background(kit::LayerRoot(kit::Layer::Menu));
    // The 220 equals the height of the bar that AddTabs docks at the bottom; change them together.
    const kit::Widget list = kit::ScrollColumn(page, {0, 240, 0, 220}, 56);
    AddSamples(list);
    for (const char* name : {"Sound", "Music", "Haptics", "Reminders", "Colour mode", "Hints"}) AddSetting(list, name);
    AddTopBar(page);
    AddTabs(page);
}

}  // namespace vintral::gallery

#include "game/kit/RulesPanel.h"

#include "game/kit/Kit.h"

namespace vintral::kit {
namespace {

constexpr float DiscSize = 220;
/// From the row's left edge to the middle of its picture.
constexpr float PictureInset = 160;
constexpr float WordsWidth = 600;
/// The words' middle, right of the row's, clear of the picture.
constexpr float WordsOffset = 130;

}  // namespace

RulesPanelParts RulesPanel(Node& root, std::string title, std::span<const Rule> rules,
                           std::vector<InfoPanelAnimator>& animators, const RuleRows& rows) {
    const auto popsIn = [&](const Widget& part) { animators.push_back({.Transform = part}); };
    Backdrop(root);
    const Widget heading = ScreenTitle(root, std::move(title));
    popsIn(heading);
    float y = rows.top;
    for (const Rule& rule : rules) {
        const Widget row = Felt(root, rows.size, rule.color).At(0, y);
        Disc(row, DiscSize).At(ui::Left, {PictureInset, 0});
        Icon(row, rule.picture, rows.iconSize).At(ui::Left, {PictureInset, 0});
        Label(row, rule.words).Size({WordsWidth, rows.wordsHeight}).At(WordsOffset, 0);
        popsIn(row);
        y -= rows.step;
    }
    popsIn(TapPrompt(root));
    return {.title = heading, .closeButton = TapArea(root, "closeButton")};
}

}  // namespace vintral::kit

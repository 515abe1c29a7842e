/*
 * Builds a leaderboard of a thousand rows to show off the recycled list. The list makes its rows
 * from two templates, BuildPlayer and BuildHeader, and Bind fills a row for its index. All content
 * is computed from the index, so no table of players is kept, and the same index gives the same
 * row whenever it is bound.
 */
#include <fmt/format.h>

#include "game/kit/Kit.h"
#include "playtest/gallery/Gallery.h"

namespace vintral::gallery {
namespace {

constexpr int RowCount = 1000;
/// Every twentieth row heads a division of the players below it.
constexpr int DivisionRows = 20;
// Must not be a multiple of DivisionRows, or Bind would treat it as a header and never show "You".
// 642 % 20 is 2, so this is the second player of division 33.
constexpr int MyRow = 642;
constexpr float PlayerHeight = 150;
constexpr float HeaderHeight = 120;
constexpr float Gap = 18;

constexpr const char* FirstNames[] = {"Grannie", "Auntie", "Tilly", "Mabel", "Rosie",
                                      "Hattie",  "Dot",    "Purl",  "Nell",  "Wooly"};
constexpr const char* LastNames[] = {"Knits", "Stitch", "Loops", "Yarn", "Cosy", "Button", "Tweed", "Mohair"};
constexpr const char* Avatars[] = {"🐑", "🐱", "🦊", "🐰", "🐻", "🐼", "🦉", "🐸"};

bool IsHeader(int index) {
    return index % DivisionRows == 0;
}

/// The players' rank, below the headers above them.
int RankOf(int index) {
    // Row 0 is a header, so row 1 has rank 1. Row 19 has rank 19, row 20 is a header, and row 21
    // goes on with 21 - 1 = 20. Row 642 has rank 642 - 32 = 610.
    return index - index / DivisionRows;
}

// The names given to the parts are the keys by which Bind finds them, so rename them in both
// places. The texts and the avatar are placeholders until then.
void BuildPlayer(Node& row) {
    const kit::Widget tile = kit::Tile(row, {}).Fill({24, 0, 24, Gap / 2});
    const kit::Widget line = kit::Row(tile, 24).Fill({28, 0});
    kit::Label(line, "0", 64).Named("rank").Colored(kit::FadedInk).Width(150);
    kit::Icon(kit::Disc(line, 112, kit::Linen), "🐑", 84).Named("avatar");
    const Ref<ui::Text> name = kit::Label(line, {}, kit::BodySize).Named("name").Align(ui::Left).Flexible();
    name->SetWrap(false);
    // The trophy hangs over the pill's left end.
    kit::Space(line, 36);
    kit::Pill(line, "0", "trophy", {250, 90}).Named("score");
}

void BuildHeader(Node& row) {
    const kit::Widget band = kit::Felt(row, {}, kit::Frame).Fill({120, Gap, 120, Gap / 2});
    kit::Label(band, {}, kit::CaptionSize + 8).Named("division");
}

void Bind(Node& row, int index) {
    const kit::Widget widget(row);
    if (IsHeader(index)) {
        const int division = index / DivisionRows + 1;
        Ref<ui::Text>(widget["division"])->SetText(fmt::format("Division {}", division));
        return;
    }
    const int rank = RankOf(index);
    Ref<ui::Text>(widget["rank"])->SetText(fmt::format("#{}", rank));
    // The factors share no divisor with the sizes of their tables, so neighbours differ and every
    // entry gets used. Rank 1 takes avatar 5, first name 7 and last name 3, "Purl Yarn"; a full
    // name comes back after 40 ranks.
    Ref<ui::Image>(widget["avatar"])->sprite = kit::Picture(Avatars[rank * 5 % std::size(Avatars)]).sprite;
    const std::string name = index == MyRow ? std::string("You")
                                            : fmt::format("{} {}", FirstNames[rank * 7 % std::size(FirstNames)],
                                                          LastNames[rank * 3 % std::size(LastNames)]);
    Ref<ui::Text>(widget["name"])->SetText(name);
    Ref<ui::Text>(widget["score"])->SetNumber(99000 - rank * 83);
    // Sets the colour for ordinary rows too, or a row that once showed "You" would keep its
    // highlight when bound to another index.
    kit::Recolor(widget["tile"], index == MyRow ? kit::Reward.Lighter(0.7f) : kit::Paper);
}

/// Tells while the list moves, by flick, spring or tween.
class MovingTag final : public Component {
public:
    Ref<ui::RecycledList> list;

private:
    void OnUpdate() override { node.Get<ui::CanvasGroup>()->alpha = list->IsMoving() ? 1.0f : 0.0f; }
};

}  // namespace

void BuildList() {
    const kit::Widget page = kit::Background(kit::LayerRoot(kit::Layer::Pages), kit::Table);
    kit::Ribbon(page, "Leaderboard", kit::Accent, {820, 190}).At(ui::Top, {0, -170});

    const kit::Widget panel = kit::Panel(page, {1100, 1800}, kit::Neutral).At(0, 20);
    const Ref<ui::RecycledList> list = kit::RecycledColumn(panel, {50, 64, 50, 64}, 0);
    list->templates = {{PlayerHeight, BuildPlayer}, {HeaderHeight, BuildHeader}};
    // The result is an index into templates: 0 for a player, 1 for a header.
    list->templateOf = [](int index) { return IsHeader(index) ? 1 : 0; };
    list->bind = Bind;
    list->SetCount(RowCount);

    const kit::Widget tag = kit::Tag(panel, "Scrolling", kit::Neutral, {260, 68}).At(ui::Bottom, {0, 20});
    (void)Ref<ui::CanvasGroup>(tag);
    // The list is set right away, because OnUpdate uses it without a check.
    tag->Add<MovingTag>().list = list;

    const kit::Widget buttons = kit::Row(page, 40).At(ui::Bottom, {0, 150});
    kit::Button(buttons, "topButton", "Top", kit::Neutral, kit::HalfButton).OnClick(list, [list] { list->JumpTo(0); });
    kit::Button(buttons, "meButton", "Find Me", kit::Go, kit::HalfButton).OnClick(list, [list] {
        list->ScrollTo(MyRow, 0.8f);
    });
}

}  // namespace vintral::gallery

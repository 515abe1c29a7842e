/*
 * Shows a "?" over a block, lets it travel with a row and sends it off with a short animation.
 * Build leaves it inactive at the front position, Open moves it to its row, and SetKnotsParent
 * hangs it on that row's node.
 */
#include "game/mechanics/markers/QuestionMark.h"

#include "engine/render/paint/WorldText.h"
#include "game/board/fabrics/KnotHandler.h"

namespace vintral {
namespace {

/// Over the block that starts at the front row. Its z is also the distance from row to row.
constexpr Vec3 FrontPosition{0.355f, 0.16f, 0.2f};

}  // namespace

Ref<QuestionMark> QuestionMark::Build(Node& parent) {
    return Assemble<QuestionMark>(parent, "QuestionMark", [](QuestionMark& mark, Node& node) {
        node.SetLocalPosition(FrontPosition).SetActive(false);
        Node& label = node.AddChild("text", {0, 0, 0.06f}).SetLocalEuler({90, 0, 0});
        mark.text = label.Add<WorldText>("?", 0.6f, TextStyle::Outlined(Color::Hex(0x3a3350), 0.08f));
    });
}

void QuestionMark::Open(int index) {
    // Only z is multiplied: index 0 stays at 0.2 and index 2 gives 0.2 * 3 = 0.6. This counts on
    // the position still being the one that Build set.
    node.SetLocalPosition(node.LocalPosition() * Vec3(1, 1, index + 1));
    node.SetActive(true);
}

void QuestionMark::SetKnotsParent(Ref<KnotsParent> knotsParent) {
    // exchange returns the old flag, so just the first call changes the parent.
    if (!std::exchange(notAgain, true)) node.SetParent(knotsParent->node);
}

void QuestionMark::Close() {
    if (std::exchange(_isClosed, true)) return;
    tween::LocalMove(node, Axis::Y, node.LocalPosition().y + 0.25f, 0.75f).Eased(Ease::InOutBack, 1);
    tween::Scale(node, 2, 0.5f).Eased(Ease::InOutSine);
    // The fade is the shortest of the three tweens, so the node is switched off after 0.25 s,
    // before the rise and the growth have run their full time.
    tween::Fade(text, 0, 0.25f).Eased(Ease::InOutSine).OnComplete([this] { node.SetActive(false); });
}

void QuestionMark::RemoveQuestionMark() {
    _knotHandler->RemoveQuestionMark(this);
}

}  // namespace vintral

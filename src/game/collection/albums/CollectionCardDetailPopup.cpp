/*
 * Copies a tapped card into an overlay, moves the copy to the middle at twice its size, and on
 * closing returns it to where it came from. The original card stays untouched on its page.
 */
#include "game/collection/albums/CollectionCardDetailPopup.h"

#include "game/collection/albums/CollectionAlbumDetailCardWidget.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float MoveSeconds = 0.25f;
constexpr float LiftedScale = 2;

}  // namespace

Ref<CollectionCardDetailPopup> CollectionCardDetailPopup::Build(Node& parent) {
    return Assemble<CollectionCardDetailPopup>(
        parent, "cardDetailPopup", [](CollectionCardDetailPopup& self, Node& root) {
            kit::Dim(kit::Widget(root).Hidden());
            kit::Rays(root, 1400, kit::Reward.WithAlpha(0.3f));
            kit::TapArea(root, "closeButton").OnClick(self, &CollectionCardDetailPopup::Close);
        });
}

void CollectionCardDetailPopup::Open(Ref<Node> cardObject) {
    node.SetActive(static_cast<bool>(cardObject));
    if (!cardObject) return;
    // A copy can remain if a card is opened before the last one has finished closing.
    if (_clonedObject) _clonedObject->DestroyNow();
    _isClosing = false;

    // Kept for Close, which moves the copy back with Move, not LocalMove.
    _originalPosition = cardObject->Position();
    _clonedObject = cardObject->Copy(node).SetPosition(_originalPosition);
    // Otherwise a tap on the copy would raise OnCardClicked and open it again.
    _clonedObject->Get<ui::Button>()->SetEnabled(false);
    // Lets taps on the copy through to the close area; inactive parts are included.
    for (const auto& graphic : _clonedObject->GetAllInChildren<ui::Graphic>(Inactive::Include))
        graphic->takesInput = false;
    _clonedObject->Get<CollectionAlbumDetailCardWidget>()->SetDetailPopupShinyLoopActive(true);
    tween::LocalMove(_clonedObject, {}, MoveSeconds).Eased(Ease::OutSine);
    tween::Scale(_clonedObject, LiftedScale, MoveSeconds).Eased(Ease::OutBack);
}

void CollectionCardDetailPopup::Close() {
    // A second tap during the return is ignored.
    if (std::exchange(_isClosing, true)) return;
    // Stops a lift still under way from competing with the return.
    tween::Kill(_clonedObject);
    tween::Move(_clonedObject, _originalPosition, MoveSeconds).Eased(Ease::InSine);
    // Both tweens last equally long, so one completion serves for the two.
    tween::Scale(_clonedObject, 1, MoveSeconds).Eased(Ease::InBack).OnComplete([this] {
        _clonedObject->Destroy();
        node.SetActive(false);
    });
}

}  // namespace vintral::CollectionSystem

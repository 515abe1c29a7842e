#pragma once

#include "game/Game.h"

namespace vintral::CollectionSystem {

/// Lifts an enlarged copy of a card off the album's page, and puts it back on a tap.
class CollectionCardDetailPopup final : public Component {
public:
    static Ref<CollectionCardDetailPopup> Build(Node& parent);

    void Open(Ref<Node> cardObject);
    void Close();

private:
    Ref<Node> _clonedObject;
    Vec3 _originalPosition;
    bool _isClosing = false;
};

}  // namespace vintral::CollectionSystem

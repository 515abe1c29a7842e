#pragma once

#include "game/board/fabrics/KnotsParent.h"

namespace engine {
class WorldText;
}

namespace vintral {

/// A box in a fabric that lets out one more row for each row emptied in front of it, and leaves with the last.
class GarageParent final : public Component {
public:
    /// Inactive until Init.
    static Ref<GarageParent> Build(Node& parent);
    /// How many rows a garage makes from this record.
    static int RowCount(const fabric::GarageModeControl& item);

    /// Makes the rows and puts them into the fabric, in front of the host row. The counts of `item` become knots.
    void Init(fabric::GarageModeControl& item, Ref<KnotHandler> knotHandler, Ref<KnotsParent> activeKnotsParent);
    /// The fabric's front row has been emptied.
    void MoveKnotsParents();
    /// The row at `index`, in front of the host row, has been emptied out of turn.
    void MoveKnotsParentsWithKnotsParentIndex(int index);
    Ref<KnotsParent> GetKnotsParent() const { return _knotsParent; }
    /// Puts back the waiting rows that a shuffle has sunk.
    void ShuffleGpuBugControl();
    void SetTextForLevelEditor(int amount);

private:
    void AddRow(int knotId);
    /// Where the next row to come out waits, within the fabric.
    float DoorZ() const;
    void TextScaleEffect();
    void CloseEffect();
    void MoveUp();

    Ref<KnotHandler> _knotHandler;
    Ref<KnotsParent> _knotsParent;
    RowList _activeKnotsParents;
    KnotList _activeKnots;
    /// The rows still inside.
    int _activeKnotsParentsCount = 0;
    Ref<WorldText> amountText;
    Ref<Node> textParent;
    Tween _scaleTween;
};

}  // namespace vintral

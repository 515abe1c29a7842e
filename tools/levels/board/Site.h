#pragma once

#include "levels/board/Draft.h"

namespace levels {

using Cells = std::vector<int>;

/// A place on a draft where an obstacle tries to go. Offsets from its anchor run to the right and down, or to the left
/// and down for the right hand, so one placer with one seed makes an obstacle and its mirror image.
/// A placer that fails may leave the draft spoilt.
class Site {
public:
    enum class Hand { Left, Right };
    using Offset = engine::Vec2i;
    using Offsets = std::vector<Offset>;
    static constexpr int OffBoard = -1;

    Site(Draft& draft, int anchor, Hand hand, uint64_t seed);

    int Row() const { return _anchor.y; }
    int RowsBelow() const { return draft.Height() - 1 - _anchor.y; }
    bool IsMirrored() const { return _hand == Hand::Right; }

    int Here() const { return At({0, 0}); }
    int At(Offset offset) const;
    Cells At(const Offsets& offsets) const;
    /// `length` cells, from the anchor on.
    Cells Line(Offset step, int length) const;
    /// In ascending order.
    Cells Box(Offset corner, Offset size) const;
    vintral::Direction Toward(Offset step) const;
    /// The anchor has no way out at the start.
    bool IsSheltered() const;

    /// False unless every one is a plain bobbin that nothing has claimed.
    bool Claim(const Cells& cells);
    /// As Claim, for an obstacle that could cut others off for good if their only way led under it.
    bool Cover(const Cells& cells);
    /// Claims those of the cells that are no wall.
    bool ClaimAround(const Cells& cells);
    /// Claims a cell, or a wall's, for an obstacle that stands there in place of a bobbin.
    bool Occupy(int cell, Draft::Use use = Draft::Use::Claimed);
    /// Claims bobbins in those rows to carry keys, none of them beside the anchor. Empty when there are too few.
    Cells ClaimKeys(int count, int firstRow, int lastRow);

    int& ColorOf(int cell) { return grid.bobbinIds.at(cell); }
    /// From the palette, no two alike while it lasts.
    std::vector<int> Colors(int count);
    /// Both ends included.
    int Between(int least, int most) { return random.Range(least, most + 1); }
    template <class T>
    T OneOf(const std::vector<T>& choices) {
        return random.Pick(choices);
    }
    engine::Vec3 Middle(const Cells& cells) const;
    void AddObject(int oId, engine::Vec3 position, engine::Json members);

    Draft& draft;
    vintral::GridLayout& grid;
    engine::RandomGenerator random;

private:
    bool Is(int cell, Draft::Use use) const { return cell != OffBoard && draft.uses[cell] == use; }

    Offset _anchor;
    Hand _hand;
};

inline constexpr Site::Offset Across{1, 0};
inline constexpr Site::Offset Down{0, 1};

}  // namespace levels

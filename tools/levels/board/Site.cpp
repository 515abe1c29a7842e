/*
 * Turns offsets from an anchor into cell indexes, and records in the draft's uses which cells an
 * obstacle has taken. Placers first ask for cells, then claim them. A cell beyond the edge stays
 * in the list as OffBoard, so that the claim fails instead of the shape being cut short. Claims
 * are not undone on failure.
 */
#include "levels/board/Site.h"

#include "engine/core/Lists.h"

using namespace engine;
using vintral::Direction;

namespace levels {

using enum Draft::Use;

// The anchor is kept unmirrored, and At turns it round. On a board 7 wide, anchor 9 is column 2 of
// row 1; for the right hand Here() is column 4, cell 11.
Site::Site(Draft& draft, int anchor, Hand hand, uint64_t seed)
    : draft(draft),
      grid(draft.level.grid),
      random(static_cast<int64_t>(seed)),
      _anchor(anchor % draft.Width(), anchor / draft.Width()),
      _hand(hand) {}

int Site::At(Offset offset) const {
    const Offset place = _anchor + offset;
    if (place.x < 0 || place.y < 0 || place.x >= draft.Width() || place.y >= draft.Height()) return OffBoard;
    return place.y * draft.Width() + (IsMirrored() ? draft.Width() - 1 - place.x : place.x);
}

Cells Site::At(const Offsets& offsets) const {
    Cells cells;
    for (const Offset& offset : offsets) cells.push_back(At(offset));
    return cells;
}

Cells Site::Line(Offset step, int length) const {
    Cells cells;
    for (int i = 0; i < length; ++i) cells.push_back(At(step * i));
    return cells;
}

Cells Site::Box(Offset corner, Offset size) const {
    Cells cells;
    for (int i = 0; i < size.x * size.y; ++i) cells.push_back(At(corner + Offset(i % size.x, i / size.x)));
    // A mirrored box yields each row from right to left, so sorting gives both hands the same
    // order. Any OffBoard comes first.
    std::ranges::sort(cells);
    return cells;
}

Direction Site::Toward(Offset step) const {
    if (step.y != 0) return step.y > 0 ? Direction::Down : Direction::Up;
    return (step.x > 0) != IsMirrored() ? Direction::Right : Direction::Left;
}

bool Site::IsSheltered() const {
    return Row() > 0 && std::ranges::none_of(draft.Neighbors(Here()), [&](int cell) { return Is(cell, Floor); });
}

// Cells are taken one by one, so a cell listed twice fails the second time, and those before a
// refused cell stay claimed.
bool Site::Claim(const Cells& cells) {
    for (const int cell : cells) {
        if (!Is(cell, Free)) return false;
        draft.uses[cell] = Claimed;
    }
    return true;
}

bool Site::Cover(const Cells& cells) {
    if (!Claim(cells)) return false;
    for (const int cell : cells) draft.uses[cell] = Shut;
    return true;
}

bool Site::ClaimAround(const Cells& cells) {
    return std::ranges::all_of(cells, [&](int cell) { return cell == OffBoard || Is(cell, Wall) || Claim({cell}); });
}

bool Site::Occupy(int cell, Draft::Use use) {
    if (!Is(cell, Free) && !(use == Shut && Is(cell, Wall))) return false;
    draft.uses[cell] = use;
    ColorOf(cell) = vintral::NoColor;
    return true;
}

Cells Site::ClaimKeys(int count, int firstRow, int lastRow) {
    Offsets places;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Places are offsets from the anchor, which At mirrors, so the same shuffle gives mirrored
        // keys for the other hand.
        for (int column = 0; column < draft.Width(); ++column) places.push_back(Offset(column, row) - _anchor);
    }
    random.Shuffle(places);

    Cells keys;
    for (const Offset& place : places) {
        // The distance counts steps across plus steps down: the anchor and its four neighbours
        // drop out, while a diagonal neighbour, at 2, may carry a key.
        if (std::abs(place.x) + std::abs(place.y) > 1 && Claim({At(place)})) keys.push_back(At(place));
        if (Count(keys) == count) return keys;
    }
    return {};
}

std::vector<int> Site::Colors(int count) {
    std::vector<int> palette = draft.palette;
    random.Shuffle(palette);
    std::vector<int> colors;
    colors.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) colors.push_back(palette[i % palette.size()]);
    return colors;
}

// The front and back cells stand for the whole: they are the ends of a line, or opposite corners
// of a sorted box. The list must not be empty.
Vec3 Site::Middle(const Cells& cells) const {
    return (draft.level.CellPosition(cells.front()) + draft.level.CellPosition(cells.back())) / 2.0f;
}

void Site::AddObject(int oId, Vec3 position, Json members) {
    draft.level.objects.push_back({oId, position, std::move(members)});
}

}  // namespace levels

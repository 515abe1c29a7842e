/*
 * Packs pictures side by side on shelves, which are stacked up square pages. Each picture goes on
 * the lowest shelf with room, unless that wastes too much height and a new shelf still fits. New
 * shelves go only on the last page.
 */
#include "engine/render/paint/Atlas.h"

namespace engine {

Atlas::Region Atlas::Add(Vec2i size, const void* texels, int margin) {
    Shelf& shelf = ShelfFor(size);
    const Vec2i origin = shelf.next;
    shelf.page->Update(origin, size, texels);
    shelf.next.x += size.x;
    const auto side = float(_pageSide);
    return {shelf.page->Id(), {Vec2(origin + margin) / side, Vec2(origin + size - margin) / side}};
}

void Atlas::Clear() {
    _shelves.clear();
    _pages.clear();
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    Shelf* snuggest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.height && shelf.next.x + size.x <= _pageSide;
        if (fits && (!snuggest || shelf.height < snuggest->height)) snuggest = &shelf;
    }
    // With no shelves yet this reports a full page, which makes the first one.
    int top = _shelves.empty() ? _pageSide : _shelves.back().next.y + _shelves.back().height;
    const bool isPageFull = top + size.y > _pageSide;
    // A shelf that is far too high wastes less than a new page does.
    if (snuggest && (isPageFull || size.y * 3 > snuggest->height * 2)) return *snuggest;
    if (isPageFull) {
        // Growing a deque at its end leaves the shelves' page pointers valid.
        _pages.emplace_back(Vec2i(_pageSide), _format);
        top = 0;
    }
    return _shelves.emplace_back(Shelf{&_pages.back(), {0, top}, size.y});
}

}  // namespace engine

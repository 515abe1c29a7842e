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
    for (Shelf& shelf : _shelves) {
        const bool suits = size.y <= shelf.height && size.y * 3 > shelf.height * 2;
        if (suits && shelf.next.x + size.x <= _pageSide) return shelf;
    }
    int top = _shelves.empty() ? _pageSide : _shelves.back().next.y + _shelves.back().height;
    if (top + size.y > _pageSide) {
        _pages.emplace_back(Vec2i(_pageSide), _format);
        top = 0;
    }
    return _shelves.emplace_back(Shelf{&_pages.back(), {0, top}, size.y});
}

}  // namespace engine

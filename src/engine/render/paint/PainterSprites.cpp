/*
 * Turns sprites into textured quads on the paint queue. Each draw asks the texture cache for a
 * region holding the picture at about the pixel size it will have on screen, then maps shares of
 * the picture onto the region's texture places. A plain sprite lays its halo first, so that the
 * picture covers it, and both go through the step that trims the quad to the places that show
 * something. Sliced sprites and sectors skip halo and trimming.
 */
#include "engine/render/paint/PaintQueue.h"
#include "engine/render/paint/RectMath.h"
#include "engine/render/paint/SpriteSource.h"
#include "engine/render/paint/TextureCache.h"

namespace engine {
namespace {

float LongerSide(Vec2 size) {
    return std::max(std::abs(size.x), std::abs(size.y));
}

/// Where a ray from the middle of a square meets its edge, in shares of the square.
Vec2 EdgePoint(float turns) {
    // Turns run clockwise from the top: 0 gives (0.5, 1), 0.25 gives (1, 0.5), and 0.125 lands
    // exactly on the corner (1, 1).
    const Vec2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
    return direction / (2 * LongerSide(direction)) + 0.5f;
}

}  // namespace

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part) {
    if (!sprite || color.a <= 0 || !HasArea(part) || !IsVisible(rect)) return;
    if (_state.glowRadius > 0) DrawHalo(sprite, rect, color.a);
    // The cache takes the size of the whole picture, not of the part: half a picture's width shown
    // over 100 units needs it 200 units wide.
    const float pixels = LongerSide(rect.Size() / part.Size()) * PixelScale();
    const Atlas::Region& region = TextureCache::Current().Picture(*sprite.Source(), pixels);
    if (region.isSolid && color.a == 1) DropWhatIsHiddenBy(rect);
    DrawPicture(region.texture, rect, color, PartOf(region.uv, part), region.shown);
}

void Painter::DrawHalo(Sprite sprite, const Rect& rect, float alpha) {
    constexpr float LongestReach = 32;
    const float texel = LongerSide(rect.Size()) / TextureCache::HaloSide;
    // In whole texels of the halo. With texels of 0.5 units, a radius of 10 gives 20; a radius of
    // 40 would give 80, is held at 32 and so reaches 16 units.
    const float reach = std::clamp(std::round(_state.glowRadius / texel), 2.0f, LongestReach);
    const Atlas::Region& region = TextureCache::Current().Halo(*sprite.Source(), int(reach));
    DrawPicture(region.texture, Grown(rect, reach * texel), _state.glowColor * Color().WithAlpha(alpha), region.uv,
                region.shown);
}

void Painter::DrawPicture(unsigned texture, const Rect& rect, Color color, const Rect& places,
                          const Rect& shownPlaces) {
    // The piece of the rectangle over those places, along each axis, which a mirrored part may run backwards.
    Rect shows = rect;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = places.max[axis] - places.min[axis];
        // An axis without span would divide by zero, and one with an infinite bound has no limit
        // to trim to; both keep the full rectangle.
        if (span == 0 || std::isinf(shownPlaces.min[axis]) || std::isinf(shownPlaces.max[axis])) continue;
        // Places 0.2 to 0.6 with 0.3 to 0.5 shown give shares 0.25 and 0.75, the middle half.
        // Mirrored places give 0.75 and 0.25, hence the swap.
        float low = (shownPlaces.min[axis] - places.min[axis]) / span;
        float high = (shownPlaces.max[axis] - places.min[axis]) / span;
        if (low > high) std::swap(low, high);
        shows.min[axis] = rect.min[axis] + std::clamp(low, 0.0f, 1.0f) * (rect.max[axis] - rect.min[axis]);
        shows.max[axis] = rect.min[axis] + std::clamp(high, 0.0f, 1.0f) * (rect.max[axis] - rect.min[axis]);
    }
    _queue->Add(_state, {Brush::Picture, texture}, rect, places, color, &shows);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Vec4 border, Color color) {
    if (!sprite || !IsVisible(rect)) return;
    const Vec2 native = sprite.NativeSize();
    const Vec2 low{border.x, border.y}, high{border.z, border.w};
    // Borders shrink to fit but never grow: 20 + 20 in a width of 30 become 15 each, and the
    // middle gets no width. The inner maximum keeps borders of zero from dividing by zero.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Vec2 cuts[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 shares[] = {Vec2(0), low / native, 1.0f - high / native, Vec2(1)};

    const Atlas::Region& region = TextureCache::Current().Picture(*sprite.Source(), LongerSide(native) * PixelScale());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            DrawTexture(region.texture, cell(cuts), color, PartOf(region.uv, cell(shares)));
        }
    }
}

void Painter::DrawSector(Sprite sprite, const Rect& rect, float turns, Color color) {
    constexpr float Quarter = 0.25f;
    if (!IsVisible(rect)) return;
    Atlas::Region region;
    if (sprite) region = TextureCache::Current().Picture(*sprite.Source(), LongerSide(rect.Size()) * PixelScale());

    const float extent = std::min(std::abs(turns), 1.0f);
    const auto cornerAt = [&](Vec2 share) {
        return PaintCorner{PointAt(rect, share), PointAt(region.uv, share), color};
    };
    // Holding each point at the extent ends the sector exactly there, and the sign of `turns`
    // picks the direction.
    const auto onEdge = [&](float at) { return cornerAt(EdgePoint(std::copysign(std::min(at, extent), turns))); };
    // One quad for each quarter begun. Its third corner, an eighth of a turn on, is the square's
    // own corner. For 0.3 turns the second quad starts at 0.25 and its last two points meet at
    // 0.3, leaving a triangle; zero turns add nothing.
    for (int quarter = 0; float(quarter) * Quarter < extent; ++quarter) {
        const float start = float(quarter) * Quarter;
        const PaintCorner corners[] = {cornerAt(Vec2(0.5f)), onEdge(start), onEdge(start + Quarter / 2),
                                       onEdge(start + Quarter)};
        _queue->Add(_state, {sprite ? Brush::Picture : Brush::Flat, region.texture}, corners);
    }
}

}  // namespace engine

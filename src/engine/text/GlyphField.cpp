#include "engine/text/GlyphField.h"

#include <span>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/text/FontFace.h"

namespace engine {
namespace {

struct Edge {
    Vec2 from, to;
};

Rect BoundsOf(std::span<const Edge> edges) {
    Rect bounds{edges.front().from, edges.front().from};
    for (const Edge& edge : edges) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    return bounds;
}

/// Turns a glyph's curves into straight edges, in ems.
class Flattener {
public:
    static std::vector<Edge> EdgesOf(uint32_t glyph) {
        FT_Face face = FontFace::Letters().Handle();
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) return {};
        Flattener flattener(face->units_per_EM);
        if (glyph == FT_Get_Char_Index(face, '0')) flattener._smallestContour = ZeroDotSize;
        const FT_Outline_Funcs steps{Move, Line, Conic, Cubic};
        FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);
        flattener.EndContour();
        return std::move(flattener._edges);
    }

private:
    using Point = const FT_Vector*;
    static constexpr float EdgeLength = 0.025f;
    /// The font's zero has a dot in it, which makes a small one read as an eight.
    static constexpr float ZeroDotSize = 0.2f;

    explicit Flattener(float unitsPerEm) : _unitsPerEm(unitsPerEm) {}
    static Flattener& Self(void* user) { return *static_cast<Flattener*>(user); }
    Vec2 InEms(Point point) const { return Vec2(point->x, point->y) / _unitsPerEm; }

    static int Move(Point to, void* user) {
        Self(user).EndContour();
        Self(user)._pen = Self(user).InEms(to);
        return 0;
    }
    static int Line(Point to, void* user) {
        Self(user).LineTo(Self(user).InEms(to));
        return 0;
    }
    static int Conic(Point control, Point to, void* user) {
        Flattener& self = Self(user);
        const Vec2 middle = self.InEms(control), end = self.InEms(to);
        self.CurveTo(Lerp(self._pen, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
        return 0;
    }
    static int Cubic(Point first, Point second, Point to, void* user) {
        Flattener& self = Self(user);
        self.CurveTo(self.InEms(first), self.InEms(second), self.InEms(to));
        return 0;
    }

    void EndContour() {
        const auto contour = std::span(_edges).subspan(_contourStart);
        if (!contour.empty() && BoundsOf(contour).Height() < _smallestContour) _edges.resize(_contourStart);
        _contourStart = _edges.size();
    }
    void LineTo(Vec2 to) {
        if (to != _pen) _edges.push_back({_pen, to});
        _pen = to;
    }
    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = _pen;
        const int pieces = std::clamp(int(glm::distance(start, end) / EdgeLength), 3, 10);
        for (int i = 1; i < pieces; ++i) {
            const float t = float(i) / float(pieces), u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
        LineTo(end);
    }

    float _unitsPerEm;
    float _smallestContour = 0;
    size_t _contourStart = 0;
    Vec2 _pen;
    std::vector<Edge> _edges;
};

/// Negative inside.
float SignedDistance(const std::vector<Edge>& edges, Vec2 point) {
    float nearest = 1e9f;
    int winding = 0;
    for (const Edge& edge : edges) {
        const float alongX = edge.to.x - edge.from.x, alongY = edge.to.y - edge.from.y;
        const float x = point.x - edge.from.x, y = point.y - edge.from.y;
        const float t = Clamp01((x * alongX + y * alongY) / (alongX * alongX + alongY * alongY));
        const float awayX = x - alongX * t, awayY = y - alongY * t;
        nearest = std::min(nearest, awayX * awayX + awayY * awayY);

        const bool spansRow = (edge.from.y <= point.y) != (edge.to.y <= point.y);
        if (spansRow && (alongX * y > alongY * x) == (alongY > 0)) winding += alongY > 0 ? 1 : -1;
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

}  // namespace

GlyphField GlyphField::Of(uint32_t glyph) {
    const std::vector<Edge> edges = Flattener::EdgesOf(glyph);
    if (edges.empty()) return {};

    const Rect ink = BoundsOf(edges);
    GlyphField field;
    field.size = glm::ceil((ink.Size() + 2 * Outside) * TexelsPerEm);
    field.bounds = {ink.min - Outside, ink.min - Outside + Vec2(field.size) / TexelsPerEm};
    field.texels.reserve(size_t(field.size.x) * field.size.y);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float distance = SignedDistance(edges, field.bounds.min + (Vec2(x, y) + 0.5f) / TexelsPerEm);
            field.texels.push_back(uint8_t(InverseLerp(Outside, -Inside, distance) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace engine

/*
 * Turns a glyph's outline into a grid of distances to its edge. Flattener has FreeType walk the
 * outline and collects straight edges in ems, which Of then moves into texel space. There,
 * SquaredDistances gives how far each texel is from the edge, and WindingSteps tells row by row on
 * which side it lies. Of joins the two into one byte per texel.
 */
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

// Looks only at where edges end, because contours are closed and each start is another edge's end.
// The span must not be empty.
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
        // Without scaling, the outline comes in font units, which InEms divides by the units per
        // em. The glyph is loaded into the slot of the shared face, so it must be read before
        // another load replaces it.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) return {};
        Flattener flattener(face->units_per_EM);
        if (glyph == FT_Get_Char_Index(face, '0')) flattener._smallestContour = ZeroDotSize;
        const FT_Outline_Funcs steps{Move, Line, Conic, Cubic};
        FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);
        // Move ends the contour before it, so the last one has to be ended here.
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
        // A curve with one control point equals a cubic whose control points lie two thirds of the
        // way from each end towards it.
        self.CurveTo(Lerp(self._pen, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
        return 0;
    }
    static int Cubic(Point first, Point second, Point to, void* user) {
        Flattener& self = Self(user);
        self.CurveTo(self.InEms(first), self.InEms(second), self.InEms(to));
        return 0;
    }

    // Drops the edges since `_contourStart` if they span less height than `_smallestContour`. That
    // is 0 except for the digit zero, so other glyphs keep all their contours.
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
        // LineTo moves `_pen`, so the start has to be kept for the whole curve.
        const Vec2 start = _pen;
        // Ends 0.11 em apart give 4 pieces; very short curves still get 3 and long ones stop at
        // 10.
        const int pieces = std::clamp(int(glm::distance(start, end) / EdgeLength), 3, 10);
        for (int i = 1; i < pieces; ++i) {
            const float t = float(i) / float(pieces), u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
        // Uses the given end rather than a computed one, so that rounding leaves no gap in the
        // contour.
        LineTo(end);
    }

    float _unitsPerEm;
    float _smallestContour = 0;
    size_t _contourStart = 0;
    Vec2 _pen;
    std::vector<Edge> _edges;
};

/// The squared distance from each texel to the nearest edge, as far as `reach`. Lengths are in texels, whose middles
/// lie on whole numbers.
std::vector<float> SquaredDistances(std::span<const Edge> edges, Vec2i size, float reach) {
    // Texels that no edge comes near keep the square of `reach`, which caps the distance.
    std::vector<float> nearest(size_t(size.x) * size.y, reach * reach);
    for (const Edge& edge : edges) {
        // Only the edge's box, widened by `reach` and cut to the grid, can hold texels that it
        // brings closer.
        const Vec2i low = glm::max(Vec2i(glm::min(edge.from, edge.to) - reach), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(edge.from, edge.to) + reach), size - 1);
        const float alongX = edge.to.x - edge.from.x, alongY = edge.to.y - edge.from.y;
        const float perSquare = 1 / std::max(alongX * alongX + alongY * alongY, 1e-12f);
        for (int row = low.y; row <= high.y; ++row) {
            float* texels = &nearest[size_t(row) * size.x];
            for (int column = low.x; column <= high.x; ++column) {
                const float x = float(column) - edge.from.x, y = float(row) - edge.from.y;
                // The nearest point of the edge, as a fraction of its length; clamping keeps it
                // between the two ends.
                const float t = Clamp01((x * alongX + y * alongY) * perSquare);
                const float awayX = x - alongX * t, awayY = y - alongY * t;
                texels[column] = std::min(texels[column], awayX * awayX + awayY * awayY);
            }
        }
    }
    return nearest;
}

/// For each texel of a row, how the winding number changes from the texel before it.
std::vector<int> WindingSteps(std::span<const Edge> edges, float y, int width) {
    std::vector<int> steps(width);
    for (const Edge& edge : edges) {
        // Counting an end on the row as below it makes a corner shared by two edges count once
        // where the outline passes through. It also skips level edges, which would divide by zero
        // in the next line.
        if ((edge.from.y <= y) == (edge.to.y <= y)) continue;
        const float x = Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
        // The change takes effect at the first texel at or after the crossing: a crossing at 17.42
        // is entered at texel 18.
        steps.at(CeilToInt(x)) += edge.to.y > edge.from.y ? 1 : -1;
    }
    return steps;
}

}  // namespace

GlyphField GlyphField::Of(uint32_t glyph) {
    std::vector<Edge> edges = Flattener::EdgesOf(glyph);
    if (edges.empty()) return {};

    const Rect ink = BoundsOf(edges);
    GlyphField field;
    field.size = glm::ceil((ink.Size() + 2 * Outside) * TexelsPerEm);
    // Built from the rounded size, so a texel is exactly 1/64 em. Ink 0.5 em wide needs 1.06 * 64
    // = 67.84 texels, which becomes 68, or 1.0625 em.
    field.bounds = {ink.min - Outside, ink.min - Outside + Vec2(field.size) / TexelsPerEm};
    const auto inTexels = [&](Vec2 ems) { return (ems - field.bounds.min) * TexelsPerEm - 0.5f; };
    for (Edge& edge : edges) edge = {inTexels(edge.from), inTexels(edge.to)};

    const std::vector<float> squares = SquaredDistances(edges, field.size, Outside * TexelsPerEm);
    field.texels.reserve(squares.size());
    for (int y = 0; y < field.size.y; ++y) {
        int winding = 0;
        for (const int step : WindingSteps(edges, float(y), field.size.x)) {
            winding += step;
            // `texels` grows in the order of `squares`, so its size is the index of the current
            // texel. A winding number other than zero means inside, where distances are negative.
            const float distance = std::sqrt(squares[field.texels.size()]) / (winding ? -TexelsPerEm : TexelsPerEm);
            // The edge itself comes out as 0.28 / 0.34 * 255 = 210, and 0.28 em outside it as 0.
            field.texels.push_back(uint8_t(InverseLerp(Outside, -Inside, distance) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace engine

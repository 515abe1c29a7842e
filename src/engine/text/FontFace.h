#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    /// 0 when the font lacks the character.
    uint32_t glyph;
    /// The index of its first character.
    int character;
    float advance;
    Vec2 offset;
};

/// An installed font, open for shaping and for reading glyphs. The two that the engine uses are opened on first use
/// and never change, so they outlive the app; a missing one is a StartupError.
class FontFace {
public:
    static const FontFace& Letters();
    static const FontFace& Emoji();
    /// For the host: finds out at once whether both are installed.
    static void RequireAll();

    /// `package` is named in the error.
    FontFace(const char* family, const char* style, const char* package);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    bool Has(char32_t character) const;
    FT_FaceRec_* Handle() const { return _face; }

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    float _unitsPerEm = 1;
};

}  // namespace engine

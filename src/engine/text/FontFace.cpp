/*
 * Finds an installed font through Fontconfig and opens the same file in FreeType, for its glyphs,
 * and in HarfBuzz, for shaping. The constructor throws when the file is not found or FreeType
 * cannot open it. Shape divides by the units per em, so callers can scale one result to whatever
 * size they need.
 */
#include "engine/text/FontFace.h"

#include <memory>
#include <string>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/StartupError.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* resource, void (*release)(T*)) {
    return {resource, release};
}

/// Lists rather than matches, because a match would quietly give some other font.
std::string FindFontFile(const char* family, const char* style) {
    const auto pattern =
        Owned(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr),
              FcPatternDestroy);
    const auto wanted = Owned(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const auto fonts = Owned(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    // The font set owns this string, so it is copied into the result before `fonts` is released.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

const FontFace& FontFace::Letters() {
    // If the constructor throws, the static stays unset and the next call tries again.
    static const FontFace face("Dosis", "ExtraBold", "fonts-dosis");
    return face;
}

const FontFace& FontFace::Emoji() {
    static const FontFace face("Noto Color Emoji", "Regular", "fonts-noto-color-emoji");
    return face;
}

void FontFace::RequireAll() {
    Letters();
    Emoji();
}

FontFace::FontFace(const char* family, const char* style, const char* package) {
    const std::string file = FindFontFile(family, style);
    if (file.empty() || FT_Init_FreeType(&_library) || FT_New_Face(_library, file.c_str(), 0, &_face)) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw StartupError(fmt::format("The font {} is missing: install the package {}.", family, package));
    }
    // A font of fixed bitmaps, as colour emoji often are, needs one of its stored sizes selected
    // before its glyphs can be loaded.
    if (FT_HAS_FIXED_SIZES(_face)) FT_Select_Size(_face, 0);

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two handles may go at the end of the constructor.
    const auto blob = Owned(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), 0), hb_face_destroy);
    _unitsPerEm = float(hb_face_get_upem(face.get()));
    _shaper = hb_font_create(face.get());
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    // This also closes `_face`, which belongs to the library.
    FT_Done_FreeType(_library);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
    // A ligature would tie two letters that markup or the typewriter treats apart.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};

    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    const int length = int(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; the direction and language set above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Clusters are indices into `text`, since it was added whole from its first character.
        // Glyphs need not match characters one to one.
        glyphs.push_back({infos[i].codepoint, int(infos[i].cluster), float(places[i].x_advance) / _unitsPerEm,
                          Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
    }
    return glyphs;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

}  // namespace engine

/*
 * Finds pictures by name or emoji and hands out light handles on them. Two catalogues, one for art
 * files and one for emoji, own the sources, and a Sprite holds a bare pointer into one of them, so
 * entries must not be removed or replaced.
 */
#include "engine/render/paint/Sprite.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Paths.h"
#include "engine/render/paint/SpriteSource.h"

namespace engine {
namespace {

/// Shipped pictures never change, so these outlive the app and a Sprite may be kept in a constant.
using Catalogue = std::map<std::string, std::unique_ptr<SpriteSource>, std::less<>>;

template <class Open>
const SpriteSource* Lookup(Catalogue& catalogue, std::string_view name, Open open) {
    auto entry = catalogue.find(name);
    // A failed search is stored as null too, so each name is looked for once, and a file added
    // later goes unnoticed.
    if (entry == catalogue.end()) entry = catalogue.emplace(name, open(std::string(name))).first;
    return entry->second.get();
}

std::unique_ptr<SpriteSource> OpenArt(std::string name) {
    // Names can come from remote configuration.
    if (name.find("..") != std::string::npos) return nullptr;
    // When both files exist, the SVG wins.
    for (const char* extension : {"svg", "png"}) {
        std::filesystem::path file = Paths::Asset(fmt::format("art/{}.{}", name, extension));
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        std::error_code ignored;
        if (is_regular_file(file, ignored)) return SpriteSource::FromFile(std::move(name), std::move(file));
    }
    return nullptr;
}

const SpriteSource* FindArt(std::string_view name) {
    static Catalogue art;
    return Lookup(art, name, OpenArt);
}

// Passes null on after reporting it, so the caller gets an empty Sprite. The report comes on every
// request, though the search is not repeated.
const SpriteSource* Expect(const SpriteSource* source, const char* kind, std::string_view name) {
    if (!source) ReportFault(std::runtime_error(fmt::format("There is no {} \"{}\"", kind, name)));
    return source;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    return Sprite(Expect(FindArt(name), "picture in assets/art named", name));
}

Sprite Sprite::Emoji(std::string_view emoji) {
    static Catalogue emojis;
    return Sprite(Expect(Lookup(emojis, emoji, SpriteSource::FromEmoji), "emoji", emoji));
}

bool Sprite::Exists(std::string_view name) {
    return FindArt(name) != nullptr;
}

const std::string& Sprite::Name() const {
    // Gives the returned reference something lasting to refer to when there is no source.
    static const std::string none;
    return _source ? _source->name : none;
}

Vec2 Sprite::NativeSize() const {
    return _source ? _source->NativeSize() : Vec2(0);
}

Rect Sprite::FittedIn(const Rect& area) const {
    if (!_source) return area;
    const Vec2 native = NativeSize();
    // The tighter axis sets the scale: 200 by 100 in a 100 by 100 area gives a half size of 50 by
    // 25.
    const Vec2 half = native * (std::min(area.Width() / native.x, area.Height() / native.y) / 2);
    return {area.Center() - half, area.Center() + half};
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/paint/Bitmap.h"

namespace engine {

/// Where a Sprite's picture comes from. One that cannot be read is a fault, reported once, and is then clear.
class SpriteSource {
public:
    /// An SVG or PNG file, by its extension.
    static std::unique_ptr<SpriteSource> FromFile(std::string name, std::filesystem::path file);
    /// Null when the font has no one picture for it.
    static std::unique_ptr<SpriteSource> FromEmoji(std::string emoji);

    explicit SpriteSource(std::string name) : name(std::move(name)) {}
    virtual ~SpriteSource() = default;

    const std::string name;

    virtual Vec2 NativeSize() const { return OriginalSize(); }
    /// With its longer side this long, or shorter when it has no more detail than that.
    virtual Bitmap Rasterize(int longerSide) const;
    /// Past this, Rasterize gives nothing new.
    virtual int FinestSide() const;

protected:
    /// At its native size. Throws when it cannot.
    virtual Bitmap Read() const = 0;
    /// Read when it is first needed. Its pixels are let go of once a size has been made from them: the texture cache
    /// keeps what is drawn, and another size is rare.
    Bitmap TakeOriginal() const;
    Vec2i OriginalSize() const;
    Vec2i SizeFor(int longerSide) const;

private:
    const Bitmap& Original() const;

    mutable std::optional<Bitmap> _original;
    mutable std::optional<Vec2i> _originalSize;
    mutable bool _isUnreadable = false;
};

}  // namespace engine

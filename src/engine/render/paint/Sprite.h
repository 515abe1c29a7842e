#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SpriteSource;

/// A handle on a picture, as cheap as a pointer. Nothing is read until it is drawn or measured.
class Sprite {
public:
    Sprite() = default;

    /// assets/art/NAME.svg or .png; the name may hold folders. An unknown name is a fault and gives no sprite.
    static Sprite Named(std::string_view name);
    /// One picture of the colour emoji font, as "🐑". It blurs above some 300 units.
    static Sprite Emoji(std::string_view emoji);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The name or the emoji that it was made from; empty for no sprite.
    const std::string& Name() const;
    /// The size written in the file.
    Vec2 NativeSize() const;
    /// The largest rectangle of the picture's shape in the middle of `area`.
    Rect FittedIn(const Rect& area) const;

    const SpriteSource* Source() const { return _source; }

private:
    explicit Sprite(const SpriteSource* source) : _source(source) {}

    const SpriteSource* _source = nullptr;
};

}  // namespace engine

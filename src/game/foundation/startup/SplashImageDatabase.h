#pragma once

#include "engine/core/Color.h"
#include "engine/render/paint/Sprite.h"

/// The pictures that the loading screens can show.
namespace vintral::SplashImageDatabase {

struct SplashPicture {
    int index;
    /// As wide as the widest window; a narrower one crops its sides.
    engine::Sprite sprite;
    /// The colour of the knitting that shows through it.
    engine::Color background;
};

/// The one that the remote configuration asks for, or the nearest that there is.
SplashPicture GetSelectedSprite();

}  // namespace vintral::SplashImageDatabase

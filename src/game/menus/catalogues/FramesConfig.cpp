#include "game/menus/catalogues/FramesConfig.h"

#include "game/Game.h"

namespace vintral {

FramesConfig FramesConfig::Shipped() {
    // The last three are prizes; the sky-blue one marks the player in the elimination race.
    constexpr int FreeCount = 6;
    FramesConfig config;
    for (const uint32_t background :
         {0x9fe0fa, 0xfff1c4, 0xe4d9ff, 0xffe3ef, 0xffe9a8, 0xd3f5c6, 0x8cc8ff, 0xbda4ff, 0xd8f1ff}) {
        const int id = Count(config.frames);
        config.frames.push_back({.id = id,
                                 .sprite = Sprite::Named(fmt::format("frames/{}", id)),
                                 .backgroundColor = Color::Hex(background),
                                 .availableByDefault = id < FreeCount,
                                 .isShineEnabled = id >= FreeCount});
    }
    return config;
}

}  // namespace vintral

/*
 * Picks the splash picture by the index in the remote configuration.
 */
#include "game/foundation/startup/SplashImageDatabase.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/kit/Theme.h"

namespace vintral::SplashImageDatabase {
namespace {

struct Entry {
    std::string_view art;
    Color background;
};

// The order is part of the contract: the remote index counts along it, and Splash places its logo
// by index.
constexpr Entry splashSprites[] = {
    {"splash/basket", kit::Table},
    {"splash/meadow", Color::Hex(0x7fd0f0)},
    {"splash/bobbins", Color::Hex(0xf58bb5)},
    {"splash/wreath", Color::Hex(0x4fb8b0)},
};

}  // namespace

SplashPicture GetSelectedSprite() {
    const int asked = RemoteManager::GetInt(RemoteManager::SplashImageIndexKey, 0);
    // An index of 9 gives 3 and -2 gives 0, so the lookup stays inside the array.
    const int index = std::clamp(asked, 0, Count(splashSprites) - 1);
    return {index, Sprite::Named(splashSprites[index].art), splashSprites[index].background};
}

}  // namespace vintral::SplashImageDatabase

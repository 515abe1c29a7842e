/*
 * Turns the text of --size into a window size, or throws with a message that shows the accepted
 * form.
 */
#include "app/setup/SizeOption.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/StartupError.h"

namespace vintral {

engine::Vec2i ParseSizeOption(const std::string& text) {
    constexpr int Smallest = 120;
    constexpr int Largest = 8192;
    engine::Vec2i size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The second number must reach the end, so "540x960p" fails. After "540" alone, cross points
    // at the string's closing null, which is no x.
    const bool whole = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    if (!whole || std::min(size.x, size.y) < Smallest || std::max(size.x, size.y) > Largest) {
        throw engine::StartupError(
            fmt::format("--size takes WxH, each from {} to {}, as 540x960; not \"{}\".", Smallest, Largest, text));
    }
    return size;
}

}  // namespace vintral

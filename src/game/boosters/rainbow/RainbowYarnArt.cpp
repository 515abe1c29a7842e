/*
 * Builds a ring for meters by stacking two discs and a rainbow icon, and makes two sparkle styles
 * that get one palette from InEveryColor. Nothing is kept between calls.
 */
#include "game/boosters/rainbow/RainbowYarnArt.h"

#include "game/kit/Kit.h"

namespace vintral::RainbowYarnArt {
namespace {

ui::ParticleStyle InEveryColor(ui::ParticleStyle style) {
    style.colors = {colors::White,        Color::Hex(0xff8a80), Color::Hex(0xffe97a),
                    Color::Hex(0x9bea8c), Color::Hex(0x8cc8ff), Color::Hex(0xffb0d2)};
    return style;
}

}  // namespace

kit::Widget Ring(NodeArg parent, float diameter) {
    kit::Disc(parent, diameter, Color::Hex(0x35207a));
    // With a diameter of 100 this disc is 72 across, which leaves a groove 14 wide all round.
    kit::Disc(parent, diameter * 0.72f, Color::Hex(0xe9e0ff));
    const kit::Widget ring = kit::Icon(parent, "rainbow_ring", diameter).Named("ring");
    const Ref<ui::Image> image = ring;
    image->fill = ui::Fill::Clockwise;
    image->fillAmount = 0;
    return ring;
}

ui::ParticleStyle Burst() {
    ui::ParticleStyle style = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 16);
    style.speed = {450, 850};
    return InEveryColor(style);
}

ui::ParticleStyle Twinkle() {
    return InEveryColor(ui::ParticleStyle::Twinkle(Sprite::Named("sparkle"), 12));
}

}  // namespace vintral::RainbowYarnArt

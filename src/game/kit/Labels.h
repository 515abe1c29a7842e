#pragma once

#include "game/kit/Widget.h"

/// Words, pictures and the small displays made of them. One with a single text or picture converts straight to
/// Ref<ui::Text> or Ref<ui::Image>.
namespace vintral::kit {

/// Ink on paper, and white with an outline anywhere else. It is as large as its words, and wraps and then shrinks to
/// stay within its parent; give it a Size to choose the box.
Widget Label(NodeArg parent, std::string text = {}, float fontSize = BodySize);
/// Large outlined words, on paper too.
Widget Title(NodeArg parent, std::string text, float fontSize = TitleSize);
/// Large words on paper, in the colour of the frames.
Widget Heading(NodeArg parent, std::string text, float fontSize = TitleSize);
Widget Icon(NodeArg parent, Picture picture, float size);

/// A title on a band of felt.
Widget Ribbon(NodeArg parent, std::string text, Color color = Accent, Vec2 size = {700, 170});
/// The ribbon at the top of a screen that has no panel, and the "Tap to ..." at its foot. They place themselves.
Widget ScreenTitle(NodeArg screen, std::string text);
Widget TapPrompt(NodeArg screen, std::string text = "Tap to Continue");
/// A value on paper, with the icon over its left end.
Widget Pill(NodeArg parent, std::string text, Picture icon = {}, Vec2 size = {300, 96});
/// A small counter or mark, on the parent's top right corner until placed elsewhere.
Widget Badge(NodeArg parent, std::string text = "!", Color color = Danger, float size = 76);
/// A word or two on a coloured pill, such as "New".
Widget Tag(NodeArg parent, std::string text, Color color = Danger, Vec2 size = {200, 68});
/// A countdown on paper, with a clock.
Widget TimerTag(NodeArg parent, std::string text = {}, Vec2 size = {280, 76});
/// A ui::Slider from 0 to 1, with a text over it. Recolor changes its part "fill".
Widget ProgressBar(NodeArg parent, Vec2 size, Color color = Go);
/// A good's icon with its amount underneath.
Widget RewardCell(NodeArg parent, Picture icon, std::string amount, float size = 220);

}  // namespace vintral::kit

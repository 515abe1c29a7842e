#pragma once

#include "game/kit/Widget.h"

/// Things to press. `name` is that of the field that holds the button; playtest scripts tap it by that name.
/// ui::Control::OnAnyClick is raised for every one of them.
namespace vintral::kit {

Widget Button(NodeArg parent, std::string name, std::string caption, Color color = Go, Vec2 size = LargeButton);
/// With a picture before the caption, as for an advert.
Widget IconTextButton(NodeArg parent, std::string name, Picture icon, std::string caption, Color color = Neutral,
                      Vec2 size = LargeButton);
/// Parts "caption" (absent when empty), "coin" and "price".
Widget PriceButton(NodeArg parent, std::string name, std::string caption, int price = 0, Color color = Go,
                   Vec2 size = LargeButton);
/// A picture on a square of felt.
Widget IconButton(NodeArg parent, std::string name, Picture icon, Color color = Neutral, float size = 128);
/// A picture on a disc with a white rim.
Widget RoundButton(NodeArg parent, std::string name, Picture icon, Color color = Frame, float size = 180);
/// The red cross, on the parent's top right corner until placed elsewhere.
Widget ExitButton(NodeArg parent, std::string name = "exitButton");
Widget PlusButton(NodeArg parent, std::string name, float size = 84);
/// An unseen button that covers its parent.
Widget TapArea(NodeArg parent, std::string name);

/// A ui::Toggle.
Widget Toggle(NodeArg parent, std::string name, bool on = false);
/// A ui::TextField: ink on a strip of paper, with a blinking caret. The words shrink to stay inside, and
/// `placeholder` shows in faded ink while it is empty.
Widget TextField(NodeArg parent, std::string name, Vec2 size = {760, 130}, std::string placeholder = {});
/// A ui::ColorPicker on a tile of paper: a square of the chosen hue, the bar of hues beside it, and underneath a swatch
/// of the colour with its "#RRGGBB".
Widget ColorPicker(NodeArg parent, std::string name, Color color = Accent, Vec2 size = {820, 720});
/// A button of a tab bar. Parts "icon", and "plate" and "caption", which show only while it is selected.
Widget Tab(NodeArg parent, std::string name, Picture icon, std::string caption, Vec2 size = {240, 220});
void SelectTab(NodeArg tab, bool selected);

}  // namespace vintral::kit

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"

/// What a player could see and press at this moment.
namespace playtest {

/// A button or toggle, and a Screen pixel at which a press reaches it.
struct Pressable {
    engine::Ref<engine::ui::Control> control;
    engine::Vec2 pixel;
};

/// Those that are on the screen, uncovered and unlocked, from the back to the front.
std::vector<Pressable> PressableButtons();
/// The first of them whose node's path ends in `name`.
std::optional<Pressable> FindPressable(std::string_view name);
/// The path ends in `name`, at a slash.
bool HasName(const engine::Node& node, std::string_view name);

/// The first node on the screen, not faded out, whose path ends in `name`: a button, a widget or a badge.
engine::Ref<engine::Node> FindShown(std::string_view name);
/// Every one of them.
std::vector<engine::Ref<engine::Node>> FindAllShown(std::string_view name);

/// The badges, tags and captions that sit on the screen's buttons and widgets, shown and not faded out.
std::vector<engine::Ref<engine::Node>> ShownMarkers();

/// The UI's labels that are on the screen and not faded out.
std::vector<engine::Ref<engine::ui::Text>> ShownTexts();
/// Of the UI and the board, without markup. A text behind something else still counts.
std::vector<std::string> VisibleTexts();

/// These fail the script when the target is missing, off the screen or covered. A locked button is tapped all the same.
void TapButton(Playtest& play, std::string_view name);
void TapText(Playtest& play, std::string_view text);

}  // namespace playtest

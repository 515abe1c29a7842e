#pragma once

#include <string_view>

namespace engine::ui {
class Text;
}

namespace vintral {

/// A player's name is another player's text: it shows as typed, with no markup, and a long one is cut between
/// characters.
void ShowPlayerName(engine::ui::Text& text, std::string_view name);

}  // namespace vintral

#include "game/profile/PlayerNameText.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace vintral {

namespace {
/// The longest name a screen shows whole; the backend may hold longer ones.
constexpr size_t LongestShownName = 24;
}  // namespace

void ShowPlayerName(engine::ui::Text& text, std::string_view name) {
    std::u32string characters = engine::Utf8::Decode(name);
    if (characters.size() > LongestShownName) {
        characters.resize(LongestShownName - 1);
        characters += U'…';
    }
    text.SetMarkup(false);
    text.SetText(engine::Utf8::Encode(characters));
}

}  // namespace vintral

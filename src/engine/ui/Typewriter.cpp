/*
 * Raises the visibleCharacters of the Text on its node each frame, in unscaled time, and finishes
 * through Skip.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Typewriter::Play() {
    node.Get<Text>()->visibleCharacters = 0;
    _playing = true;
}

void Typewriter::Play(std::string text) {
    node.Get<Text>()->SetText(std::move(text));
    Play();
}

void Typewriter::Skip() {
    node.Get<Text>()->visibleCharacters = Text::AllCharacters;
    // Clearing the flag first lets onFinished listeners start a new Play, and a second Skip raises
    // nothing.
    if (std::exchange(_playing, false)) onFinished.Raise();
}

void Typewriter::OnUpdate() {
    if (!_playing) return;
    Text& text = *node.Get<Text>();
    const auto count = float(text.CharacterCount());
    const float before = std::min(text.visibleCharacters, count);
    const float after = std::min(before + charactersPerSecond * Time::UnscaledDelta(), count);
    text.visibleCharacters = after;
    // Going from 1.2 to 3.5 raises 2 and 3; the next frame starts at 4, so no index repeats.
    for (int index = CeilToInt(before); index < CeilToInt(after); ++index) onCharacterShown.Raise(index);
    if (text.visibleCharacters >= count) Skip();
}

}  // namespace engine::ui

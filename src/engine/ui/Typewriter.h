#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Shows the Text on its node letter by letter.
class Typewriter final : public Component {
public:
    static constexpr bool Copyable = true;

    float charactersPerSecond = 24;
    /// With the character's index.
    Event<int> onCharacterShown;
    Event<> onFinished;

    /// From the first letter.
    void Play();
    void Play(std::string text);
    /// Shows the whole text.
    void Skip();
    bool IsPlaying() const { return _playing; }

private:
    void OnUpdate() override;

    bool _playing = false;
};

}  // namespace engine::ui

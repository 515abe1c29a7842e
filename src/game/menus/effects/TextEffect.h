#pragma once

#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace vintral {

/// One word of praise that drifts over the board and fades.
class TextEffect final : public Component {
public:
    static constexpr bool Copyable = true;
    static Ref<TextEffect> Build(Node& parent, const std::string& text, Color hue);

    void Show();
    void Close();

private:
    Ref<WorldText> word;
};

}  // namespace vintral

#pragma once

#include "engine/core/Random.h"
#include "game/foundation/Singleton.h"
#include "game/kit/Ui.h"

namespace vintral {

/// A cheer that floats up the screen, for one finished fabric in four.
class TextGenerator final : public Singleton<TextGenerator> {
public:
    static Ref<TextGenerator> Build(Node& parent);

    void StartTextEffect();
    void GenerateText(std::string text, Color color);

private:
    Routine Float();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Text> textLabel;
    std::vector<std::string> texts;
    std::vector<Color> textColors;
    /// Its own, so that a cheer never changes what the board draws next.
    RandomGenerator _random{0};
    bool _isActive = false;
};

}  // namespace vintral

#pragma once

#include "game/foundation/Singleton.h"
#include "game/kit/Ui.h"

namespace vintral {

/// A cheer that floats up the screen, one time in four that it is asked for.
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
    bool _isActive = false;
};

}  // namespace vintral

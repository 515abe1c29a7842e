#pragma once

#include "game/Game.h"
#include "game/kit/Theme.h"

namespace engine::ui {
class Text;
class Typewriter;
}  // namespace engine::ui

namespace vintral {

/// A headline of layered copies, arched and typed in together.
class HQText final : public Component {
public:
    /// 1000 wide and in the middle of `parent`; `hue` is that of its outline.
    static Ref<HQText> Build(Node& parent, std::string text, float fontSize = 150, Color hue = kit::Frame);

    void GetTextAssets();
    void AnimateText() { AnimateText(text); }
    void AnimateText(const std::string& words);
    bool isTextAssetsNull() const { return textAssets.empty(); }

    std::string text;
    bool CurveActive = true;
    bool AnimationActive = true;

private:
    void OnCreate() override;

    std::vector<Ref<ui::Typewriter>> textAssets;
    std::vector<Ref<ui::Text>> curves;
};

}  // namespace vintral

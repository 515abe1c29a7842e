#pragma once

#include "game/kit/Ui.h"

namespace vintral {

/// The lives at the top of the main menu: a heart with the count and the time to the next, or the time left of
/// unlimited lives.
class LifeBar final : public Component {
public:
    /// It hangs from the top of its parent, `x` from the middle, out of sight until it opens.
    static Ref<LifeBar> Build(Node& parent, float x = 0);

    void Open();
    void Close();
    void Tapped();
    void Init();

    /// Set before the bar is first active.
    bool interactable = true;

private:
    static constexpr float ShownY = -140;
    static constexpr float HiddenY = 115;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

    void SetTimerText(const std::string& text);
    void SetLifeText(int count);
    void SetUnlimitedText(const std::string& value);
    void DisableUnlimited() { ShowNormalVisual(); }
    void ChangeUnlimitedTimerFontSize(float size);
    void OnScheduledUnlimitedReveal(int shown);
    void OnUnlimitedRevealed(int seconds) { ApplyUnlimitedSeconds(seconds); }
    void ApplyUnlimitedSeconds(int seconds);
    void ShowUnlimitedText(const std::string& text);
    void ShowNormalVisual() { ShowVisual(false); }
    void ShowUnlimitedVisual() { ShowVisual(true); }
    void ShowVisual(bool isUnlimited);

    Ref<ui::RectTransform> rectTransform;
    Ref<Node> plusIcon;
    Ref<ui::Text> txtTimer;
    Ref<ui::Text> txtLifes;
    Ref<ui::Text> txtTimerUnlimited;
    Ref<Node> unlimitedImg;
    Tween _slide;
};

}  // namespace vintral

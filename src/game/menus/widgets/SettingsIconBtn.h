#pragma once

#include "game/Game.h"

namespace vintral {

/// Switches the sound effects, the music or the haptics. A red line across its icon means off.
class SettingsIconBtn final : public Component {
public:
    enum class Option { Sound, Music, Haptic };

    /// A square button named "sound", "music" or "haptic", with its caption underneath.
    static Ref<SettingsIconBtn> Build(Node& parent, Option option);
    /// All three side by side, 760 by 280.
    static std::vector<Ref<SettingsIconBtn>> BuildRow(Node& parent);

    void Tap();
    /// Shows the saved option, and never changes it.
    void Control(bool isChangeState = false);

private:
    void OnEnable() override { Control(); }
    void Apply(bool isChangeState);
    void Sound(bool isChangeState);
    void Music(bool isChangeState);
    void Haptic(bool isChangeState);
    bool Show(bool isOn);

    Ref<Node> redLine;
    Option _option = Option::Sound;
};

}  // namespace vintral

#pragma once

#include "game/Game.h"

namespace vintral {

class SettingsIconBtn;

/// The page of the Settings tab: the three options, support and privacy.
class SettingsPanel final : public Component {
public:
    static Ref<SettingsPanel> Build(Node& parent);

    void Open();
    void Close();
    void InitializeIconStates();
    void PrivacyBtnPressed();
    void SupportBtnPressed();
    void ExtBtnPressed();

private:
    std::vector<Ref<SettingsIconBtn>> settingsIconBtns;
    Ref<Node> privacyButton;
    Ref<Node> supportBtn;
};

}  // namespace vintral

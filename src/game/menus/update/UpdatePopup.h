#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Sends the player to the store for a newer version. A forced prompt offers no other way out.
class UpdatePopup final : public PopUpBase {
public:
    static Ref<UpdatePopup> Build(Node& parent);

    /// Opens it.
    void Initialize(std::string header, std::string description, bool isForce, std::string updateUrl,
                    Action onContinue);
    void OnClickUpdate();
    void OnClickContinue();

private:
    Ref<ui::Text> headerText;
    Ref<ui::Text> descriptionText;
    Ref<Node> continueButton;
    std::string _updateUrl;
    Action _onContinue;
};

}  // namespace vintral

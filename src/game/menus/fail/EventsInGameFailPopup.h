#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class StakesView;

/// Asks before a level is left while lives are unlimited, when magic needles or a rainbow yarn would go with it.
class EventsInGameFailPopup final : public PopUpBase {
public:
    static Ref<EventsInGameFailPopup> Build(Node& parent);

    void Open() override;
    void SetRetryTxt(bool retry);

private:
    void ContinueBtnPressed();
    void ExtBtnPressed() { Close(); }

    Ref<StakesView> stakesView;
    Ref<ui::Text> lifeAndCWContinueBtnText;
    bool isRetry = false;
};

}  // namespace vintral

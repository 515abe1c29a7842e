#pragma once

#include "game/Game.h"

namespace vintral {

/// The in-level button that asks whether to start the level again.
class Retry final : public Component {
public:
    static Ref<Retry> Build(Node& parent);

    void Open();
    void Close();
    void Tap() { OpenAreYouSurePopUp(); }
    void OpenAreYouSurePopUp();
};

}  // namespace vintral

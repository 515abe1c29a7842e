#pragma once

#include "game/kit/Ui.h"

namespace vintral {

/// The picture, logo and loading text. The loading scene and the game scene's cover show the same one, so the change
/// of scene cannot be seen.
struct Splash {
    static Splash Build(Node& parent);

    /// Shows the picture that the remote configuration asks for, and moves the logo and the text to suit it.
    void ApplyRemoteSplashSprite() const;

    Ref<Node> background;
    Ref<ui::Image> splashImage;
    Ref<ui::Image> logo;
    Ref<ui::Text> loadingText;
};

/// "Loading.", "Loading..", "Loading..." and round again.
Routine LoadingDots(Ref<ui::Text> text);

}  // namespace vintral

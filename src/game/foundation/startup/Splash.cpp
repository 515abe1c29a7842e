/*
 * Builds the splash that both loading screens share and fits it to the chosen picture. Build
 * leaves the picture empty, so ApplyRemoteSplashSprite has to follow before it is shown.
 */
#include "game/foundation/startup/Splash.h"

#include "game/foundation/startup/SplashImageDatabase.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Vec2 PictureSize{1900, ui::CanvasHeight};
// These two are positions in the picture list of SplashImageDatabase, and must follow any change
// of its order.
constexpr int BobbinsPicture = 2;
constexpr int WreathPicture = 3;
constexpr float DotSeconds = 0.25f;

void PlaceLogo(NodeArg logo, float y, float scale) {
    ui::RectOf(logo).SetAnchoredY(y);
    logo.node.SetLocalScale(scale);
}

}  // namespace

Splash Splash::Build(Node& parent) {
    Splash splash;
    splash.background = kit::Background(parent);
    splash.splashImage = kit::Icon(parent, {}, 0).Size(PictureSize);
    splash.logo = kit::Icon(parent, "logo", 660).At(0, 520).Scaled(1.5f);
    splash.loadingText = kit::Title(parent, "Loading.").Size({600, 130}).Pivot(ui::Bottom).At(ui::Bottom, {0, 120});
    return splash;
}

void Splash::ApplyRemoteSplashSprite() const {
    const SplashImageDatabase::SplashPicture picture = SplashImageDatabase::GetSelectedSprite();
    splashImage->sprite = picture.sprite;
    kit::Recolor(background, picture.background);

    // Pictures 0 and 1 match neither branch and keep the placement given in Build.
    if (picture.index == WreathPicture) {
        PlaceLogo(logo, 168, 1.517862f);
    } else if (picture.index == BobbinsPicture) {
        PlaceLogo(logo, 710, 1.309546f);
        ui::RectOf(loadingText).SetAnchoredY(38);
    }
}

Routine LoadingDots(Ref<ui::Text> text) {
    // The count runs 1, 2, 3, then 3 % 3 + 1 = 1. The loop has no end of its own, so the caller
    // stops it through the routine's handle.
    for (int dots = 1;; dots = dots % 3 + 1) {
        text->SetText("Loading" + std::string(dots, '.'));
        co_await Seconds(DotSeconds);
    }
}

}  // namespace vintral

#include "game/foundation/save/SaveTroubleNotice.h"

#include "engine/store/Store.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float ShowSeconds = 4.5f;
constexpr float FadeOut = 0.5f;

Static<bool> told{false};

}  // namespace

void SaveTroubleNotice::OnUpdate() {
    if (*told) return;
    const Store::WriteFault fault = Store::LastWriteFault();
    // Under the launch's cover, or an advert, it would fade unseen.
    if (fault == Store::WriteFault::None || kit::IsCovered(kit::Layer::Toasts)) return;
    const char* text = fault == Store::WriteFault::DiskFull ? DiskFullText : RefusedText;
    if (!UIToast::Show(&kit::LayerRoot(kit::Layer::Toasts), text,
                       {.StartOffset = {0, 260},
                        .Rise = 60,
                        .FadeIn = FadeIn,
                        .RiseDuration = ShowSeconds,
                        .FadeOut = FadeOut,
                        .FontSize = 44,
                        .TextColor = colors::White,
                        .Name = "SaveTroubleNotice"})) {
        return;
    }
    told = true;
    _shownAt = Time::Real();
}

void SaveTroubleNotice::OnDestroy() {
    // A scene that goes before the player could read it all takes the notice along: the next one tells again.
    if (_shownAt >= 0 && Time::Real() - _shownAt < FadeIn + ShowSeconds) told = false;
}

}  // namespace vintral

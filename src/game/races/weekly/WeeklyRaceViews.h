#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Particles;
class RectTransform;
}  // namespace engine::ui

namespace vintral {

struct FrameAsset;

// What the weekly races' run views and win-screen panels show alike: the stage's name, a participant's face, the
// result button's pop and the stage's prize list.
namespace WeeklyRaceViews {

/// "Stage 1" for 0, "Stage 2" for 1, "Stage 3" for any other id, the final stage's replay too.
std::string StageName(int stageId);

/// The first, second or third of three things for stage 0, 1 or any other.
template <class T>
const T& ByStage(int stageId, const T& first, const T& second, const T& third) {
    return stageId == 0 ? first : stageId == 1 ? second : third;
}

/// A face on a lane or a card.
struct Face {
    Sprite avatar;
    const FrameAsset* frame = nullptr;
    Sprite badge;
};

/// The player shows with the profile's name, picture, frame and badge when there is a profile; the stored copy is
/// left as it was without one.
void ApplyProfile(std::string& displayName, int& avatarId, int& frameId, std::optional<std::string>& badgeId);
/// What the catalogues have for those ids; nothing from a catalogue that is missing.
Face ResolveFace(int avatarId, int frameId, const std::optional<std::string>& badgeId);

/// The tap of every race screen: the soft haptic and "ButtonTap".
void PlayTap();
void PlaySoftHaptic();

/// "You need an internet connection to collect reward!", once at a time on `context`.
void ShowNoInternetToast(Ref<Node> context);
/// A collect refused offline: the exit scales in when it was hidden, and the toast says why.
void RefuseOffline(const Ref<Node>& closeButtonRoot, Ref<Node> context);

void SetShown(const Ref<Node>& node, bool shown);

/// The state that an opening draws first: the saved last-seen one when it is of the same stage, else the current.
template <class State>
const State& LastSeenOr(const State* saved, const State& current) {
    return saved && saved->stageId == current.stageId ? *saved : current;
}

/// An opening's extras: the prizes 0.3 s after a start, and the rules the first time ever, with the view, if it is
/// open: over the home screen they would explain nothing, and lie under the landing's next mask; a view that is not
/// open leaves them for its next opening. Without a saved record the rules come every time. The rules are in front
/// from the view's first picture: coming half a second later, they lay their tap area over the view's exit just as
/// the player reached for it, and the tap meant for the exit only dismissed them.
template <class Manager, class InfoPanel>
void ScheduleOpeningExtras(Component& owner, bool isFirstOpen, Manager& manager, const Ref<InfoPanel>& infoPanel,
                           Action openPrizes, const std::function<bool()>& isOpen) {
    constexpr float PrizesDelay = 0.3f;
    if (isFirstOpen) tween::DelayedCall(owner, PrizesDelay, std::move(openPrizes));
    if (manager.HasSeenInfo() || !isOpen()) return;
    manager.SetHasSeenInfo(true);
    if (infoPanel) infoPanel->Open();
}

/// The stage result's button: it rises and grows, settles, and then plays its sparkle with a tap and "TokenCollect".
class ResultButtonPop {
public:
    struct Tuning {
        float scale = 1.2f;
        float upOffsetY = 40;
        float upDuration = 0.18f;
        float downDuration = 0.16f;
        Ease easeUp = Ease::OutBack;
        Ease easeDown = Ease::InOutSine;
    };

    /// The button's resting scale and place, taken once.
    void CacheDefaults(const Ref<ui::RectTransform>& rect);
    bool HasDefaults() const { return _cached; }
    void Play(const Ref<ui::RectTransform>& rect, const Ref<ui::Particles>& particle, const Tuning& tuning);
    /// Stops a running pop and puts the button back at rest.
    void Stop(const Ref<ui::RectTransform>& rect);

private:
    Sequence _tween;
    Vec3 _scale{1, 1, 1};
    Vec2 _place{};
    bool _cached = false;
};

/// The small panel of a stage's prizes, grown from nothing and closing by itself after a while.
class PrizeList {
public:
    static constexpr float OpenSeconds = 0.18f;
    static constexpr float CloseSeconds = 0.12f;
    static constexpr float AutoCloseSeconds = 2;

    bool IsShown() const;
    /// Replaces the content with `icons`, each at scale 1.
    void Open(Owner owner, const Ref<Node>& root, const Ref<Node>& content, const std::vector<Ref<Node>>& icons,
              float openSeconds, float autoCloseSeconds);
    void Close(float seconds);
    /// At once, with no animation.
    void Hide();

private:
    Ref<Node> _root;
    Tween _panelTween;
    Tween _autoClose;
};

}  // namespace WeeklyRaceViews
}  // namespace vintral

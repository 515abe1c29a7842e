/*
 * Gives the weekly race screens their shared pieces: a participant's name and face, tap feedback,
 * toasts, and two small animations, the result button's pop and the prize list. The free functions
 * look up the manager they need on each call and skip it when it is missing. The two classes hold
 * on to their tweens and kill the earlier one before starting another, so a repeated call replaces
 * the motion instead of adding to it.
 */
#include "game/races/weekly/WeeklyRaceViews.h"

#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral::WeeklyRaceViews {

std::string StageName(int stageId) {
    return ByStage<std::string>(stageId, "Stage 1", "Stage 2", "Stage 3");
}

void ApplyProfile(std::string& displayName, int& avatarId, int& frameId, std::optional<std::string>& badgeId) {
    ProfileLook look{.username = PlayerData::ProfileUsername.Get()};
    // The request starts with the saved username and is offered to the handlers. If none takes it,
    // the function returns before writing to any parameter. The badge comes from the saved
    // profile, not from the request.
    if (!ProfileLooks.RunUntilHandled(look)) return;
    displayName = look.username;
    avatarId = look.avatarId;
    frameId = look.frameId;
    badgeId = PlayerData::ProfileBadgeId.Get();
}

Face ResolveFace(int avatarId, int frameId, const std::optional<std::string>& badgeId) {
    Face face;
    if (const Ref<AvatarManager> avatars = AvatarManager::Instance()) face.avatar = avatars->GetAvatarSprite(avatarId);
    if (const Ref<FrameManager> frames = FrameManager::Instance()) face.frame = frames->GetFrameAsset(frameId);
    // A badge needs both the catalogue and an id; without either the sprite keeps its default.
    if (const Ref<BadgeManager> badges = BadgeManager::Instance(); badges && badgeId) {
        face.badge = badges->GetBadgeSprite(*badgeId);
    }
    return face;
}

void PlaySoftHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

void PlayTap() {
    PlaySoftHaptic();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::ButtonTap);
}

void ShowNoInternetToast(Ref<Node> context) {
    UIToast::Config config;
    config.StartOffset = {0, 0};
    config.TextColor = colors::White;
    UIToast::ShowIfIdle(std::move(context), "You need an internet connection to collect reward!", config);
}

void RefuseOffline(const Ref<Node>& closeButtonRoot, Ref<Node> context) {
    constexpr float RevealSeconds = 0.2f;
    // Only a hidden exit is scaled in, so a second refusal doesn't replay the animation on a
    // visible one. The toast is requested either way.
    if (closeButtonRoot && !closeButtonRoot->ActiveSelf()) {
        closeButtonRoot->SetActive(true);
        closeButtonRoot->SetLocalScale(0);
        tween::Scale(*closeButtonRoot, 1, RevealSeconds).Eased(Ease::OutBack);
    }
    ShowNoInternetToast(std::move(context));
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void ResultButtonPop::CacheDefaults(const Ref<ui::RectTransform>& rect) {
    // Taken only once: a later reading could fall in the middle of a pop and record the raised,
    // enlarged button as its resting state.
    if (_cached || !rect) return;
    _scale = rect->node.LocalScale();
    _place = rect->Anchored();
    _cached = true;
}

void ResultButtonPop::Play(const Ref<ui::RectTransform>& rect, const Ref<ui::Particles>& particle,
                           const Tuning& tuning) {
    if (!rect) return;
    CacheDefaults(rect);
    // Returning to rest first lets a pop that interrupts another start from the resting scale and
    // place.
    Stop(rect);
    // With the default tuning the button rises 40 units and grows to 1.2 times its resting scale
    // in 0.18 s, then settles in 0.16 s, so the haptic, sound and sparkle come after about 0.34 s.
    const Vec2 raised = _place + Vec2{0, tuning.upOffsetY};
    _tween = tween::Sequence(rect->node)
                 .Append(tween::Scale(rect->node, _scale * tuning.scale, tuning.upDuration).Eased(tuning.easeUp))
                 .Join(tween::Anchored(rect->node, raised, tuning.upDuration).Eased(tuning.easeUp))
                 .Append(tween::Scale(rect->node, _scale, tuning.downDuration).Eased(tuning.easeDown))
                 .Join(tween::Anchored(rect->node, _place, tuning.downDuration).Eased(tuning.easeDown))
                 .AppendCallback([particle] {
                     PlaySoftHaptic();
                     if (const Ref<AudioManager> audio = AudioManager::Instance()) {
                         audio->PlaySound(SoundName::TokenCollect);
                     }
                     if (particle) particle->Play();
                 });
}

void ResultButtonPop::Stop(const Ref<ui::RectTransform>& rect) {
    _tween.Kill();
    // Before the defaults are taken there is no resting state to restore, so only the tween is
    // killed.
    if (!_cached || !rect) return;
    rect->node.SetLocalScale(_scale);
    rect->SetAnchored(_place);
}

bool PrizeList::IsShown() const {
    return _root && _root->ActiveSelf();
}

void PrizeList::Open(Owner owner, const Ref<Node>& root, const Ref<Node>& content, const std::vector<Ref<Node>>& icons,
                     float openSeconds, float autoCloseSeconds) {
    if (!root || !content) return;
    _root = root;
    // The old content goes before the new icons are attached, so the list never mixes two stages'
    // prizes.
    content->DestroyChildren();
    for (const Ref<Node>& icon : icons) {
        if (!icon) continue;
        icon->SetParent(content, false);
        icon->SetLocalScale(1);
    }
    root->SetActive(true);
    root->SetLocalScale(0);
    _panelTween.Kill();
    _panelTween = tween::Scale(*root, 1, openSeconds).Eased(Ease::OutBack);
    _autoClose.Kill();
    // Zero or less keeps the list open until Close or Hide is called. The delayed call captures
    // `this`, so the list has to exist until that call fires or is killed.
    if (autoCloseSeconds > 0) _autoClose = tween::DelayedCall(owner, autoCloseSeconds, [this] { Close(CloseSeconds); });
}

// Both tweens are killed before the visibility check, so a pending automatic close is dropped even
// when the list is already hidden. The root stays active while it shrinks, so IsShown remains true
// until the animation ends.
void PrizeList::Close(float seconds) {
    _panelTween.Kill();
    _autoClose.Kill();
    if (!IsShown()) return;
    // The callback holds its own ref, so it deactivates the panel that was closing even if `_root`
    // has since changed.
    const Ref<Node> root = _root;
    _panelTween = tween::Scale(*root, 0, seconds).Eased(Ease::InBack).OnComplete([root] {
        if (root) root->SetActive(false);
    });
}

// The scale is left where it was, which does no harm because Open sets it to 0 again.
void PrizeList::Hide() {
    _panelTween.Kill();
    _autoClose.Kill();
    if (_root) _root->SetActive(false);
}

}  // namespace vintral::WeeklyRaceViews

/*
 * Plays a timed entrance: the screen's parts pop in, opponents jump into rows while a counter
 * climbs to totalPlayers, and a tap then leads to the run view. Open resets the visuals and spawns
 * the hidden crowd before it starts Flow, which animates the icons kept in _others and _self.
 * _spawned lists the nodes of both, so that KillAllTweens and ClearSpawned can reach them. The
 * manager is only read, for the stage and its reward.
 */
#include "game/races/sky/SkyRaceMatchMakingUIController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceRunView.h"

namespace vintral {
namespace {

/// Opponents in each row, the front row first.
constexpr std::array<int, 4> RowSizes{3, 4, 5, 6};
constexpr float FirstCount = 0.1f;
constexpr float ShortestCount = 0.01f;
// Share of the last jump that is waited out: 0.45 s times 0.9 is 0.405 s, so the prompt's own
// delay begins just before that avatar lands.
constexpr float LastJumpShare = 0.9f;

void PlayLightHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlayLight();
}

void SafeSetScale(const Ref<Node>& node, float scale) {
    if (node) node->SetLocalScale(scale);
}

}  // namespace

void SkyRaceMatchMakingUIController::Open() {
    node.SetActive(true);
    UpdateStageVisualsAndReward();
    tween::Kill(root.Get());
    root->alpha = 1;
    root->blocksInput = true;
    root->interactable = true;
    // The tweens are killed while _spawned still lists the old icons, since ClearSpawned empties
    // that list.
    KillAllTweens();
    ClearSpawned();
    SafeSetScale(titleImage, 0);
    SafeSetScale(mainImage ? Ref<Node>(mainImage->node) : Ref<Node>(), 0);
    SafeSetScale(descriptionContainer, 0);
    tapToContinueText->node.SetActive(false);
    tapToContinueText->node.SetLocalScale(0);
    tapToContinueButton->node.SetActive(false);
    SpawnAvatarsBowlingLayout(true);
    // A flow left from an earlier Open is stopped, so that two never drive the same parts.
    _flow.Stop();
    _flow = StartRoutine(Flow());
}

void SkyRaceMatchMakingUIController::Close() {
    // The routine stops first, or it could start new tweens after the kill. The icons themselves
    // stay until the next Open clears them.
    _flow.Stop();
    KillAllTweens();
    root->blocksInput = false;
    root->interactable = false;
    node.SetActive(false);
}

void SkyRaceMatchMakingUIController::UpdateStageVisualsAndReward() {
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    const int stage = race ? race->CurrentStageIndex() : -1;
    // Any index other than 0 and 1 takes the third picture, including the -1 used without a
    // manager.
    const Sprite& picture = stage == 0 ? stage1Sprite : stage == 1 ? stage2Sprite : stage3Sprite;
    if (mainImage && picture) mainImage->sprite = picture;
    int reward = 0;
    const bool known = race && race->TryGetStageRewardWithoutMultiplier(std::max(stage, 0), reward);
    // A plain integer, without groups of three, where the stage popup and the path group theirs.
    stageRewardText->SetText(known ? std::to_string(reward) : std::string());
}

// Fills the rows from the back: 18 others stand as 6, 5, 4 and 3, while 8 others give 6 and 2 and
// leave the front rows empty. The rows hold 18, and others beyond that get no icon. With prepOnly
// the icons start below their targets at scale 0, ready for Flow.
void SkyRaceMatchMakingUIController::SpawnAvatarsBowlingLayout(bool prepOnly) {
    ClearSpawned();
    const int pictures = SkyRaceAvatarIcon::AvatarCount();
    int remaining = std::max(visibleOthers, 0);
    for (int r = static_cast<int>(RowSizes.size()) - 1; r >= 0 && remaining > 0; --r) {
        const int n = std::min(RowSizes[static_cast<size_t>(r)], remaining);
        remaining -= n;
        for (int i = 0; i < n; ++i) {
            // Centres the row on x = 0: three icons 80 apart stand at -80, 0 and 80. The front row
            // is at y = 40 and the back row at 160, with the player at the origin.
            const Vec2 target{colSpacingX * static_cast<float>(i) - colSpacingX * static_cast<float>(n - 1) / 2,
                              rowSpacingY * static_cast<float>(r + 1)};
            const Ref<SkyRaceAvatarIcon> icon = SkyRaceAvatarIcon::Build(*avatarsParent, avatarSize);
            icon->SetupOther(pictures > 0 ? engine::Random::Range(0, pictures) : 0, otherFrameId);
            ui::RectOf(icon->node).SetAnchored(prepOnly ? target - Vec2{0, std::abs(avatarStartYOffset)} : target);
            icon->node.SetLocalScale(prepOnly ? 0.0f : 1.0f);
            _spawned.push_back(icon->node);
            _others.push_back({icon, target});
        }
    }
    // The player's icon goes into _spawned for cleanup but not into _others, so Flow scales it up
    // in place without a jump.
    _self = SkyRaceAvatarIcon::Build(*avatarsParent, avatarSize * 1.3f);
    _self->SetupSelf(selfFrameId);
    ui::RectOf(_self->node).SetAnchored({0, 0});
    _self->node.SetLocalScale(prepOnly ? 0.0f : 1.0f);
    _self->node.SetAsLastSibling();
    _spawned.push_back(_self->node);
}

Routine SkyRaceMatchMakingUIController::Flow() {
    const auto popIn = [this](const Ref<Node>& part) {
        PlayLightHaptic();
        AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
        if (part) tween::Scale(*part, 1, appearanceScaleDuration).Eased(appearanceScaleEase);
    };
    co_await Seconds(FirstCount);
    countText->SetText(fmt::format("1/{0}", totalPlayers));
    co_await Seconds(appearanceDelay);
    popIn(titleImage);
    co_await Seconds(appearanceDelay);
    popIn(mainImage ? Ref<Node>(mainImage->node) : Ref<Node>());
    co_await Seconds(appearanceDelay);
    popIn(descriptionContainer);
    co_await Seconds(appearanceDelay);
    if (_self) tween::Scale(_self->node, 1, appearanceScaleDuration).Eased(appearanceScaleEase);

    const int others = Count(_others);
    // The count lasts from the first jump's start to the last landing: for 18 others, 0.45 + 0.06
    // * 17 = 1.47 s.
    const float countSeconds = std::max(
        ShortestCount,
        others == 0 ? ShortestCount : avatarJumpDuration + avatarAppearanceDelay * static_cast<float>(others - 1));
    _counter = tween::Int(*this, 1, totalPlayers, countSeconds, [this](int players) {
                   countText->SetText(fmt::format("{0}/{1}", players, totalPlayers));
               }).Eased(Ease::Linear);

    // Front row first, and each row from the left.
    std::vector<Placed> order = _others;
    // Dividing by the row spacing turns y back into a row number, 40 into 1 and 160 into 4, so
    // that rows compare as whole numbers. This needs a rowSpacingY other than 0.
    std::ranges::stable_sort(order, [this](const Placed& a, const Placed& b) {
        const long rowA = std::lround(a.target.y / rowSpacingY);
        const long rowB = std::lround(b.target.y / rowSpacingY);
        return rowA != rowB ? rowA < rowB : a.target.x < b.target.x;
    });
    for (size_t i = 0; i < order.size(); ++i) {
        const Ref<SkyRaceAvatarIcon>& icon = order[i].icon;
        if (icon) {
            Node& avatar = icon->node;
            tween::Scale(avatar, 1, avatarScaleDuration).Eased(appearanceScaleEase);
            // The jump takes a local position, so the anchored distance still to go is added to
            // the current one; after the prepared spawn that is 110 upwards.
            const Vec3 to = avatar.LocalPosition() + Vec3{order[i].target - ui::RectOf(avatar).Anchored(), 0};
            tween::LocalJump(avatar, to, avatarJumpPower, 1, avatarJumpDuration).Eased(avatarJumpEase).OnStart([] {
                PlayLightHaptic();
                AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
            });
        }
        if (i + 1 < order.size()) co_await Seconds(avatarAppearanceDelay);
    }
    if (others > 0) co_await Seconds(avatarJumpDuration * LastJumpShare);
    co_await Seconds(tapShowDelayAfterAll);

    PlayLightHaptic();
    AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
    tapToContinueText->node.SetActive(true);
    tween::Scale(tapToContinueText->node, 1, tapScaleDuration).Eased(tapScaleEase);
    tapToContinueButton->node.SetActive(true);
    // Flow subscribes on every opening, so the old handler is cleared first and one tap runs it
    // once.
    tapToContinueButton->onClick.Clear();
    tapToContinueButton->onClick.Subscribe(this, &SkyRaceMatchMakingUIController::OnTapToContinueBtnClicked);
}

void SkyRaceMatchMakingUIController::OnTapToContinueBtnClicked() {
    Close();
    if (skyRaceRunView) skyRaceRunView->Open();
    PlayLightHaptic();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
}

void SkyRaceMatchMakingUIController::KillAllTweens() {
    // The counter runs on the controller and not on one of the parts below, so it is killed
    // through its own handle.
    _counter.Kill();
    for (const Ref<Node>& part :
         {titleImage, mainImage ? Ref<Node>(mainImage->node) : Ref<Node>(), descriptionContainer,
          tapToContinueText ? Ref<Node>(tapToContinueText->node) : Ref<Node>()}) {
        if (part) tween::Kill(*part);
    }
    for (const Ref<Node>& spawned : _spawned) {
        if (spawned) tween::Kill(*spawned);
    }
}

void SkyRaceMatchMakingUIController::ClearSpawned() {
    for (const Ref<Node>& spawned : _spawned) {
        if (spawned) spawned->Destroy();
    }
    _spawned.clear();
    // These point to the icons just destroyed, so they are dropped together with the nodes.
    _others.clear();
    _self = nullptr;
}

}  // namespace vintral

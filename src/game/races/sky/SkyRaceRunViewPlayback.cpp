/*
 * Replays one finished level on the path. A pending advance is taken from the manager once, the
 * crowd is rebuilt as it stood before, the counters start, and a routine then runs the jumps, the
 * falls and the drop of the platform left behind. From there control splits: an ordinary step
 * gives back closing and the tap prompt, a flagged step waits for the player's choice, and a
 * finish waits for the last landing before it shows the reward. Closing is withheld for the last
 * two, so each way out of them has to give it back.
 */
#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceDoubleRewardPopup.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/sky/SkyRaceStepAnchor.h"

// The path view's replay of the last level: the counters move, the survivors jump on, the others fall, the platform
// left behind drops, and a flagged step offers the share now or a doubled pool.

namespace vintral {
namespace {

constexpr int FullField = 100;
constexpr float CounterSecondsPerPlayer = 0.12f;
constexpr float PlayersCountStart = 0.8f;
constexpr float PunchShare = 0.6f;
constexpr float StepCountStart = 1;
constexpr float StepPunchSeconds = 0.5f;
constexpr Vec3 CounterPunch{0.5f, 0.5f, 0.5f};
constexpr float FirstJumpDelay = 0.3f;
constexpr float JumpPower = 250;
constexpr float JumpSeconds = 0.4f;
constexpr float DipDelay = 0.36f;
constexpr float DipDepth = 40;
constexpr float DipSeconds = 0.26f;
constexpr float BetweenJumps = 0.1f;
constexpr float AfterLastJump = 0.3f;
constexpr float NoSurvivorPause = 0.6f;
constexpr float BetweenFalls = 0.1f;
constexpr float OfferDelay = 0.5f;
constexpr float FinishRewardDelay = 1.2f;
constexpr float TakeNowRewardDelay = 0.5f;
constexpr float PlateLegSeconds = 0.4f;
constexpr float PlateGrownScale = 2;

void PlaySoftHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

// A stage without steps shows an empty text instead of "0/0".
std::string StepWords(int won, int total) {
    return total < 1 ? std::string() : fmt::format("{0}/{1}", won, total);
}

}  // namespace

// Swaps each place with a random one at or after it, so an element may also stay where it is.
template <class T>
void SkyRaceRunView::Shuffle(std::vector<T>& list) {
    for (int i = 0; i < Count(list); ++i) {
        const int j = engine::Random::Range(i, Count(list));
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

void SkyRaceRunView::PlayPendingAdvanceIfAny() {
    SkyRacePendingAdvance pending;
    // Consuming the advance takes it from the manager, so a second call finds nothing to replay.
    if (!TakeManager() || !_mgr->TryConsumePendingAdvance(pending)) return;
    _pendingWinnersCount = 0;
    SetFailMode(pending.isFail);
    RefreshStageAndStepTextsImmediate();
    // A failed or finished run is laid out from the stage stored in the advance, not from the
    // manager's current one, since the avatars must start where that run stood.
    if (pending.isFail || pending.toFinish) {
        ApplyLayoutForStage(pending.fromStageIndex, pending.fromStageSteps);
    } else {
        ApplyLayoutIfNeeded();
    }
    // The crowd starts one step before the target; for target 0 that is -1, the start area.
    if (const Ref<ui::RectTransform> stood = GetContainerForStep(pending.targetStepIndex - 1)) {
        SpawnForExactDisplay(pending.fromDisplay, *stood, pending.targetStepIndex - 1);
    }
    CountPlayers(std::max(1, pending.fromDisplay), std::max(0, pending.toDisplay));
    if (!pending.isFail) {
        const int total = std::max(0, pending.fromStageSteps);
        // For target 3 of 7 the counter goes from 3/7 to 4/7. The clamp leaves room for the added
        // one, so it cannot pass the total.
        CountStep(std::clamp(pending.targetStepIndex, 0, std::max(0, total - 1)), total);
    }
    if (pending.toFinish && !pending.isFail) _pendingWinnersCount = std::max(1, pending.toDisplay);
    const float progress = GetProgress01ForIndex(pending.targetStepIndex - 1, pending.fromStageSteps);
    // On a failure toDisplay is mapped as opponents alone, without the player, hence the crowd
    // size less one. Otherwise the count includes the player. Both use the progress of the step
    // being left.
    const int shown = pending.isFail ? MapFailToSimOthersProgressive(pending.toDisplay, SimStartCount() - 1, progress)
                                     : MapRealToSimProgressive(pending.toDisplay, FullField, SimStartCount(), progress);
    StartRoutine(
        AnimateAdvanceToNextStep(shown, pending.toFinish, pending.targetStepIndex, !pending.isFail, pending.isFail));
    _collapsePretendStepIndex.reset();
}

// The time grows with the number lost: from 100 to 85 takes 15 * 0.12 = 1.8 seconds, and the punch
// takes 60% of that. The punch belongs to the text's node and the count to the view, so a restart
// has to kill each of them separately.
void SkyRaceRunView::CountPlayers(int from, int to) {
    if (!playersText) return;
    const float seconds = static_cast<float>(from - to) * CounterSecondsPerPlayer;
    tween::Kill(playersText->node);
    _playersCount.Kill();
    Node& text = playersText->node;
    tween::PunchScale(text, CounterPunch, seconds * PunchShare, 1, 0)
        .Eased(Ease::InBack)
        .Delayed(PlayersCountStart)
        .OnComplete([this] {
            if (playersTextParticle) playersTextParticle->Play();
        });
    _playersCount = tween::Int(*this, from, to, seconds, [this](int players) {
                        if (playersText) playersText->SetText(fmt::format("{0}/100", players));
                    }).Delayed(PlayersCountStart);
}

// Shows the old number at once and changes it as the punch begins, so the player sees it tick
// over.
void SkyRaceRunView::CountStep(int from, int total) {
    if (!stepText) return;
    stepText->SetText(StepWords(from, total));
    tween::Kill(stepText->node);
    _stepPunch = tween::PunchScale(stepText->node, CounterPunch, StepPunchSeconds, 1, 0)
                     .Eased(Ease::InBack)
                     .Delayed(StepCountStart)
                     .OnStart([this, from, total] {
                         if (stepText) stepText->SetText(StepWords(from + 1, total));
                     })
                     .OnComplete([this] {
                         if (stepTextParticle) stepTextParticle->Play();
                     });
}

// Runs the phases in order and decides who gives closing back. The offer and the reward do it
// themselves; in the other cases the end of this routine does.
Routine SkyRaceRunView::AnimateAdvanceToNextStep(int newSimCount, bool toFinish, int targetStepIndex,
                                                 bool includeSelfAsSurvivor, bool isFail) {
    const int stage = _mgr ? _mgr->CurrentStageIndex() : -1;
    const int step = _mgr ? _mgr->CurrentStepIndex() : -1;
    // The manager is used unchecked in the later conditions because stage is -1 without one, which
    // ends the test early. A step whose offer has already been answered does not ask again.
    const bool offers =
        stage >= 0 && step >= 0 && _mgr->IsDoubleRewardStep(stage, step) && _mgr->DoubleOfferResolvedUpToStep() < step;
    const bool finishes = toFinish && includeSelfAsSurvivor;
    // Done before the first wait, so the view cannot be closed while a choice or a reward is still
    // to come.
    if (offers || finishes) SetCloseAvailability(false);

    const Ref<ui::RectTransform> next = toFinish ? finishPoint : GetContainerForStep(targetStepIndex);
    const Tuning tuning = GetTuningFrom(next.Get());
    const AdvanceCrowd crowd = SplitCrowd(newSimCount, includeSelfAsSurvivor);
    if (crowd.survivors.empty() || !next) {
        co_await Seconds(NoSurvivorPause);
    } else {
        Routine jumps = JumpSurvivorsOn(crowd.survivors, crowd.player, next, tuning, finishes);
        co_await jumps;
    }
    Routine falls = DropTheOthers(crowd.droppers);
    co_await falls;
    // Target 0 passes -1, which drops the start area instead of a platform.
    CollapseLeftBehind(targetStepIndex - 1);

    bool offerShown = false;
    int pool = 0;
    if (!isFail && !toFinish && _mgr && offers && _mgr->TryGetStageReward(stage, pool)) {
        if (doubleRewardPopup && next) {
            OfferDouble(pool, *next);
            offerShown = true;
        } else {
            Log::Warning("[SkyRaceRunView] doubleRewardPopup not set; skipping offer UI.");
        }
    }

    co_await Seconds(runTapShowDelayAfterAnim);
    if (!finishes && !offerShown) {
        // An offer that could not be made withholds nothing.
        SetCloseAvailability(true);
        ShowRunTap();
    }
}

// Decides who goes on. The player is added first and counts towards newSimCount, so 10 means the
// player and up to 9 random opponents. On a failure the player is left out of the survivors and so
// ends up among the droppers.
SkyRaceRunView::AdvanceCrowd SkyRaceRunView::SplitCrowd(int newSimCount, bool includeSelfAsSurvivor) {
    AdvanceCrowd crowd;
    std::vector<Ref<SkyRaceAvatarIcon>> others;
    for (const Ref<SkyRaceAvatarIcon>& icon : _icons) {
        if (!icon) continue;
        if (icon->IsSelf()) {
            crowd.player = icon;
            if (includeSelfAsSurvivor) crowd.survivors.push_back(icon);
        } else {
            others.push_back(icon);
        }
    }
    Shuffle(others);
    for (size_t i = 0; i < others.size() && Count(crowd.survivors) < newSimCount; ++i) {
        crowd.survivors.push_back(others[i]);
    }
    for (const Ref<SkyRaceAvatarIcon>& icon : _icons) {
        if (icon && std::ranges::find(crowd.survivors, icon) == crowd.survivors.end()) crowd.droppers.push_back(icon);
    }
    return crowd;
}

// Repeats the rows of ArrangeOthersInBowling for the next container, so the avatars land where a
// later arranging would put them. The results are in the present parent's coordinates, because the
// avatars stay its children while they jump.
std::vector<Vec3> SkyRaceRunView::LandingSpots(const std::vector<Ref<SkyRaceAvatarIcon>>& survivors,
                                               const ui::RectTransform& next, const Node* present,
                                               Tuning tuning) const {
    // Where each survivor lands, worked out in the next container and carried into the present one.
    std::vector<Vec3> targets(survivors.size(), Vec3{});
    const auto toPresent = [&](Vec2 local) {
        const Vec3 world = next.node.TransformPoint({local, 0});
        return present ? present->InverseTransformPoint(world) : world;
    };
    // Remembers which survivors are opponents, so the places in the rows can be handed out without
    // disturbing the order of the targets.
    std::vector<size_t> opponentSlots;
    for (size_t i = 0; i < survivors.size(); ++i) {
        if (survivors[i]->IsSelf()) {
            targets[i] = toPresent({0, tuning.playerY});
        } else {
            opponentSlots.push_back(i);
        }
    }
    const float width = next.Size().x;
    size_t placed = 0;
    int row = 0;
    for (const int count : BuildBowlingRows(Count(opponentSlots))) {
        const float spread =
            count == 1 ? 0
                       : std::min(tuning.colSpacingX, (width - 2 * HalfAvatarWidth()) / static_cast<float>(count - 1));
        for (int i = 0; i < count; ++i, ++placed) {
            const float x = -static_cast<float>(count - 1) * spread / 2 + static_cast<float>(i) * spread;
            targets[opponentSlots[placed]] =
                toPresent({x, tuning.playerY + tuning.rowSpacingY * static_cast<float>(row + 1)});
        }
        ++row;
    }
    return targets;
}

// Expects at least one survivor, as the first one's parent is taken for the container being left.
// The arguments are held by value, since the routine outlives the call that starts it.
Routine SkyRaceRunView::JumpSurvivorsOn(std::vector<Ref<SkyRaceAvatarIcon>> survivors, Ref<SkyRaceAvatarIcon> player,
                                        Ref<ui::RectTransform> next, Tuning tuning, bool finishes) {
    Node* present = survivors.front()->node.Parent();
    const std::vector<Vec3> targets = LandingSpots(survivors, *next, present, tuning);

    co_await Seconds(FirstJumpDelay);
    // Set before the first jump starts; each landing takes one off, and a finish goes on at zero.
    _inAir = Count(survivors);
    // An avatar may go mid-replay, with the crowd that an opening builds anew: it is skipped, and counted as landed
    // once the jumps are made, since its jump never ends and a finish waits for every landing. The last jump may land
    // after the routine has ended.
    const auto landed = std::make_shared<std::vector<char>>(survivors.size(), false);
    const auto land = [this, finishes, landed](size_t i) {
        // The exchange lets each survivor count once, even if its jump ends and it is also found
        // gone afterwards.
        if (!std::exchange((*landed)[i], true)) OnSurvivorLanded(finishes);
    };
    const auto jump = [&](size_t i, Action onStart) {
        SkyRaceAvatarIcon& avatar = *survivors[i];
        tween::Kill(avatar.node);
        return tween::LocalJump(avatar.node, targets[i], JumpPower, 1, JumpSeconds)
            .Eased(Ease::OutQuad)
            .OnStart(std::move(onStart))
            .OnComplete([land, i] { land(i); });
    };
    // The player first, dipping the platform on landing, then the others one by one.
    for (size_t i = 0; i < survivors.size(); ++i) {
        if (!survivors[i] || !survivors[i]->IsSelf() || !player) continue;
        const Ref<SkyRaceAvatarIcon> self = player;
        const Ref<Node> nextParent = next->node.Parent();
        const Ref<Node> presentParent = present;
        const Vec3 landing = targets[i];
        const Tween hop = jump(i, [this, self, nextParent, presentParent, landing] {
            PlaySoftHaptic();
            AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
            // The jump takes 0.4 seconds and the dip starts 0.36 seconds into it, so the platform
            // gives way just as the player touches down.
            CallAfter(DipDelay, [this, self, nextParent, presentParent, landing] {
                if (!self) return;
                DoSuspensionSync(nextParent, self->node, presentParent, landing, DipDepth, DipSeconds, Ease::OutQuad);
            });
        });
        co_await hop;
        co_await Seconds(BetweenJumps);
    }
    bool jumped = false;
    for (size_t i = 0; i < survivors.size(); ++i) {
        if (!survivors[i] || survivors[i]->IsSelf()) continue;
        // Not awaited, so the jumps overlap: each starts 0.1 seconds after the one before and
        // lasts 0.4. The last one's own 0.1 and the 0.3 below add up to one full jump.
        jump(i, [] {
            PlaySoftHaptic();
            AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
        });
        jumped = true;
        co_await Seconds(BetweenJumps);
    }
    if (jumped) co_await Seconds(AfterLastJump);
    for (size_t i = 0; i < survivors.size(); ++i) {
        if (!survivors[i]) land(i);
    }

    if (present) {
        // Works on a copy of the children, because moving one to the new container changes the
        // list. Moving them in their old order and putting each last keeps who stands in front of
        // whom. It waits until the jumps are made, as their targets are in the old parent's
        // coordinates.
        for (Node* child : std::vector<Node*>(present->Children())) {
            const Ref<SkyRaceAvatarIcon> icon = child->Get<SkyRaceAvatarIcon>();
            if (!icon || std::ranges::find(survivors, icon) == survivors.end()) continue;
            child->SetParent(&next->node, true);
            child->SetAsLastSibling();
        }
    }
}

// Acts on the last landing of a finishing run; other landings just lower the count.
void SkyRaceRunView::OnSurvivorLanded(bool finishes) {
    if (--_inAir != 0 || !finishes) return;
    int amount = 0;
    if (_mgr && _mgr->TryConsumeUnseenReward(amount) && amount > 0) {
        _pendingRewardTween.Kill();
        // The panel opens before closing is given back, so the view cannot be left in the 1.2
        // seconds between.
        _pendingRewardTween = tween::DelayedCall(*this, FinishRewardDelay, [this, amount] {
                                  _pendingRewardTween = {};
                                  ShowRewardPanel(amount);
                                  SetCloseAvailability(true);
                              }).Unscaled();
    } else {
        // Nothing to show: the player still needs a way off the path.
        CallAfter(runTapShowDelayAfterAnim, [this] {
            SetCloseAvailability(true);
            ShowRunTap();
        });
    }
}

// Throws each avatar to a random side and down. The falls are not awaited, only spaced 0.1 seconds
// apart, so the last may still be in the air when the routine ends. The sign of failDropDown does
// not matter. Fallen avatars are switched off and stay in _icons, where RefillOrTrimIcons can use
// them again.
Routine SkyRaceRunView::DropTheOthers(std::vector<Ref<SkyRaceAvatarIcon>> droppers) {
    for (const Ref<SkyRaceAvatarIcon>& dropper : droppers) {
        if (!dropper || !dropper->node.Parent() || !dropper->node.Parent()->Get<ui::RectTransform>()) continue;
        const float side = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
        const float distance = engine::Random::Range(failDropMinX, failDropMaxX);
        Node& avatar = dropper->node;
        tween::Kill(avatar);
        const Vec3 at = avatar.LocalPosition();
        tween::LocalJump(avatar, at + Vec3{side * distance, -std::abs(failDropDown), 0}, failDropJumpPower, 1,
                         failDropDuration)
            .Eased(Ease::InQuad)
            .OnComplete([dropper] {
                if (dropper) dropper->node.SetActive(false);
            });
        co_await Seconds(BetweenFalls);
    }
}

// Lowers the place just left and switches it off when the fall ends. The record that it has
// collapsed is made at that moment too, not when the fall starts. A platform that is already
// inactive is left alone.
void SkyRaceRunView::CollapseLeftBehind(int left) {
    const float drop = std::abs(failDropDown);
    if (left < 0) {
        if (const Ref<ui::RectTransform> start = startSpawnArea) {
            tween::Float(*this, start->Anchored().y, start->Anchored().y - drop, failDropDuration,
                         [start](float y) {
                             if (start) start->SetAnchoredY(y);
                         })
                .Eased(Ease::InQuad)
                .OnComplete([this, start] {
                    if (start) start->node.SetActive(false);
                    _startCollapsed = true;
                });
        }
    } else if (left < Count(_activeStepPoints) && _activeStepPoints[static_cast<size_t>(left)]->node.IsActive()) {
        const Ref<ui::RectTransform> platform = _activeStepPoints[static_cast<size_t>(left)];
        tween::Float(*this, platform->Anchored().y, platform->Anchored().y - drop, failDropDuration,
                     [platform](float y) {
                         if (platform) platform->SetAnchoredY(y);
                     })
            .Eased(Ease::InBack)
            .OnComplete([this, platform, left] {
                if (platform) platform->node.SetActive(false);
                _collapsedStepIndices.insert(left);
            });
    }
}

// Offers the player's share of the present pool, rounded down: 1000 among 3 gives 333. The amount
// is fixed now, though the popup opens half a second later. The mark on the platform goes at once.
void SkyRaceRunView::OfferDouble(int pool, ui::RectTransform& nextContainer) {
    const int winners = std::max(1, _mgr->AliveOthers() + 1);
    const int offer = static_cast<int>(std::floor(static_cast<float>(pool) / static_cast<float>(winners)));
    CallAfter(OfferDelay, [this, offer] {
        if (doubleRewardPopup) {
            doubleRewardPopup->OpenDoubleRewardPopup(
                offer, [this] { TakeNow(); }, [this] { KeepX2(); });
        }
    });
    if (const Ref<SkyRaceStepAnchor> anchor = nextContainer.node.Get<SkyRaceStepAnchor>()) anchor->SetDoubleIcon(false);
}

void SkyRaceRunView::TakeNow() {
    if (!TakeManager()) return;
    // Counted before the manager is told of the choice, with the same formula as the offer, so the
    // reward panel speaks of the same number of winners.
    const int winners = std::max(1, _mgr->AliveOthers() + 1);
    _mgr->ChooseTakeNowAndFinish();
    _pendingWinnersCount = winners;
    // Closing is given back when the panel opens, not here.
    ScheduleRewardPanel(TakeNowRewardDelay);
    _isDoubleRewardAccepted = true;
    ShowRunTap();
}

// Replaces a panel that is still waiting, so two cannot open one after the other. If there is no
// reward to collect, the panel still opens, with 0, and closing comes back.
void SkyRaceRunView::ScheduleRewardPanel(float seconds) {
    _pendingRewardTween.Kill();
    _pendingRewardTween = tween::DelayedCall(*this, seconds, [this] {
                              _pendingRewardTween = {};
                              int amount = 0;
                              if (!_mgr || !_mgr->TryConsumeUnseenReward(amount)) amount = 0;
                              ShowRewardPanel(amount);
                              SetCloseAvailability(true);
                          }).Unscaled();
}

void SkyRaceRunView::KeepX2() {
    // Comes before the check for the manager, so the player is not held on the path if there is
    // none.
    SetCloseAvailability(true);
    ShowRunTap();
    if (!TakeManager()) return;
    _mgr->ChooseDoubleKeepPlaying();
    const int stage = _uiOverrideActive ? _uiStageIndex : _mgr->CurrentStageIndex();
    int reward = 0;
    std::string prize = stageRewardText ? stageRewardText->GetText() : std::string();
    // Read after the choice has been passed on, so the manager's new figure is used; without one
    // the text on the plate stays as it was.
    if (_mgr->TryGetStageReward(stage, reward)) prize = GoodPrefabManagerSO::GroupDigits(reward);
    if (!stageTargetPlate) return;
    Node& plate = stageTargetPlate->node;
    tween::Kill(plate);
    // A tween killed midway can leave the plate at an odd size, so the growth starts again from 1.
    plate.SetLocalScale(1);
    // Waits 0.4 seconds, grows for 0.4, changes the number at full size and shrinks for 0.4, so
    // the haptic, the sound and the sparkles come at about 1.2 seconds.
    tween::Sequence(plate)
        .AppendInterval(PlateLegSeconds)
        .Append(tween::Scale(plate, PlateGrownScale, PlateLegSeconds).Eased(Ease::OutQuad))
        .AppendCallback([this, prize] {
            if (stageRewardText) stageRewardText->SetText(prize);
        })
        .Append(tween::Scale(plate, 1, PlateLegSeconds).Eased(Ease::InQuad))
        .AppendCallback([this] {
            if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlayHeavy();
            AudioManager::Instance()->PlaySound(SoundName::Combo);
            if (stageRewardTextParticle) stageRewardTextParticle->Play();
        });
}

// Dips the platform and the player together. The player is still a child of the old container at
// this point and would not follow the platform, so it gets a matching move of its own.
void SkyRaceRunView::DoSuspensionSync(Ref<Node> nextParent, Ref<Node> player, Ref<Node> prevParent, Vec3 landing,
                                      float amplitude, float duration, Ease ease) {
    if (!nextParent || !player || !prevParent || !finishPoint) return;
    // The finish sits directly under the path group, so its parent is the whole path; dipping that
    // would move every platform.
    if (nextParent.Get() == finishPoint->node.Parent()) return;
    const Ref<ui::RectTransform> platform = nextParent->Get<ui::RectTransform>();
    if (!platform) return;
    const float a = std::abs(amplitude);
    // Turns "down by a" on the platform into the old parent's coordinates. Subtracting the two
    // points leaves the shift alone, without the distance between the containers.
    const Vec3 v = prevParent->InverseTransformPoint(nextParent->TransformPoint({0, -a, 0})) -
                   prevParent->InverseTransformPoint(nextParent->TransformPoint({0, 0, 0}));
    const float half = duration / 2;
    const float y = platform->Anchored().y;
    // The dip starts just before the jump ends, so it runs from where the player lands, not from the air.
    const Vec3 at = landing;
    const auto platformY = [this, platform](float from, float to, float seconds) {
        return tween::Float(*this, from, to, seconds, [platform](float value) {
            if (platform) platform->SetAnchoredY(value);
        });
    };
    // Each Join runs beside the Append before it. With a depth of 40 and 0.26 seconds, both go
    // down for 0.13 and come back for 0.13, ending at y and at the landing place.
    tween::Sequence(*this)
        .Append(platformY(y, y - a, half).Eased(ease))
        .Join(tween::LocalMove(*player, at + Vec3{v.x, v.y, 0}, half).Eased(ease))
        .Append(platformY(y - a, y, half).Eased(ease))
        .Join(tween::LocalMove(*player, at, half).Eased(ease));
}

}  // namespace vintral

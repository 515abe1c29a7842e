/*
 * Shrinks a field of up to 100 racers to a smaller number of avatars and stands them in a
 * container, the player in front and the opponents in widening rows behind. The real count and the
 * progress through the stage go through a power curve, and the result drives either a fresh spawn
 * or a top-up of the avatars at hand. Both paths end in the same arranging step and then lift the
 * player to the front. The avatars live in _icons, which the replay of an advance also reads, so
 * spawning, trimming and destroying must keep that list in step with the nodes.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/sky/SkyRaceStepAnchor.h"

// The path view's crowd: how many of the real field it shows, who they are, and how they stand.

namespace vintral {
namespace {

constexpr int FullField = 100;
constexpr int FieldOthers = 99;
// Keeps the exponent above zero: pow(0, 0) is 1, which would turn an empty field into a full
// crowd.
constexpr float SmallestGamma = 0.0001f;
/// Opponents in each row behind the player, nearest first; the last repeats.
constexpr std::array<int, 4> RowCounts{3, 4, 5, 6};

// Slides the exponent from start to end as the stage goes on. With 1 and 0.5, halfway gives 0.75.
float Gamma(float start, float end, float progress01) {
    const float t = std::clamp(progress01, 0.0f, 1.0f);
    return std::max(start + t * (end - start), SmallestGamma);
}

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Counts the player as well as the living opponents, so it is at least 1. Before the first step,
// or with no race running, the full field stands.
int SkyRaceRunView::GetRealDisplayCount() const {
    if (!_mgr || !_mgr->IsRunning() || _mgr->CurrentStepIndex() < 0) return FullField;
    return std::max(1, _mgr->AliveOthers() + 1);
}

// A negative totalSteps means "look it up": the override wins over the manager, and with neither
// the progress is 0. Index -1 is the start area, and the last step but one already counts as full
// progress. With 7 steps m is 5, so index -1 gives 0, index 2 gives 3/6 = 0.5, and 5 or more gives
// 1.
float SkyRaceRunView::GetProgress01ForIndex(int stepIndex, int totalSteps) const {
    if (totalSteps < 0) {
        if (_uiOverrideActive) {
            totalSteps = _uiTotalSteps;
        } else if (_mgr) {
            totalSteps = _mgr->CurrentStageSteps();
        } else {
            return 0;
        }
    }
    const int m = totalSteps - 2;
    if (m < 1) return 0;
    const float progress = static_cast<float>(std::clamp(stepIndex, -1, m) + 1) / static_cast<float>(m + 1);
    return std::clamp(progress, 0.0f, 1.0f);
}

float SkyRaceRunView::GetProgress01ForCurrent() const {
    if (_uiOverrideActive) return GetProgress01ForIndex(_uiStepOrdinal - 1, _uiTotalSteps);
    if (!_mgr) return GetProgress01ForIndex(-1, 0);
    return GetProgress01ForIndex(_mgr->CurrentStepIndex(), _mgr->CurrentStageSteps());
}

// Both counts include the player, so 1 maps to 1 and realStart to simStart. With 50 of 100 left,
// simStart 20 and an exponent of 1, 49/99 * 19 is 9.4, which rounds to 9 and gives 10 avatars. An
// exponent below 1 keeps more of them in the middle of the range. realStart must be above 1, as
// realStart - 1 is a divisor.
int SkyRaceRunView::MapRealToSimProgressive(int real, int realStart, int simStart, float progress01) const {
    if (simStart < 2) return 1;
    const float gamma = Gamma(simMapGammaStart, simMapGammaEnd, progress01);
    const int r = real > 0 ? std::min(real, realStart) - 1 : 0;
    const float f = std::pow(static_cast<float>(r) / static_cast<float>(realStart - 1), gamma);
    const int v = RoundHalfEven(f * static_cast<float>(simStart - 1));
    return 1 + std::clamp(v, 0, simStart - 1);
}

// The counterpart for a failed run, where the player is not among those who go on. It counts
// opponents alone and may therefore return 0. With 33 of 99 left, 18 shown at the start and an
// exponent of 1, it gives 6.
int SkyRaceRunView::MapFailToSimOthersProgressive(int realOthers99, int simOthersStart, float progress01) const {
    const int o = std::clamp(realOthers99, 0, FieldOthers);
    if (simOthersStart < 1) return 0;
    const float gamma = Gamma(simMapGammaStart, simMapGammaEnd, progress01);
    const float f = std::pow(static_cast<float>(o) / static_cast<float>(FieldOthers), gamma);
    return std::clamp(RoundHalfEven(f * static_cast<float>(simOthersStart)), 0, simOthersStart);
}

// Step -1 selects the start area when no race runs. Avatars from an earlier call are reused if
// there are some; otherwise the crowd is built afresh.
void SkyRaceRunView::EnsureAgentsForCurrentState() {
    const int desired =
        MapRealToSimProgressive(GetRealDisplayCount(), FullField, SimStartCount(), GetProgress01ForCurrent());
    const int step = _mgr && _mgr->IsRunning() ? _mgr->CurrentStepIndex() : -1;
    const Ref<ui::RectTransform> container = GetContainerForStep(step);
    if (!container) return;
    if (_spawnedThisRun && !_icons.empty()) return RefillOrTrimIcons(desired, *container);
    SpawnIcons(desired, *container);
    _spawnedThisRun = true;
}

Ref<SkyRaceAvatarIcon> SkyRaceRunView::MakeSelf(ui::RectTransform& parent) {
    const Ref<SkyRaceAvatarIcon> self = SkyRaceAvatarIcon::Build(parent.node, avatarSize);
    self->SetupSelf(selfFrameId);
    self->node.SetActive(true);
    _icons.push_back(self);
    return self;
}

Ref<SkyRaceAvatarIcon> SkyRaceRunView::MakeOther(ui::RectTransform& parent) {
    const Ref<SkyRaceAvatarIcon> other = SkyRaceAvatarIcon::Build(parent.node, avatarSize);
    other->SetupOther(RandomAvatarId(), otherFrameId);
    other->node.SetActive(true);
    _icons.push_back(other);
    return other;
}

void SkyRaceRunView::SpawnIcons(int desiredSimCount, ui::RectTransform& parent) {
    _icons.clear();
    const Tuning tuning = GetTuningFrom(&parent);
    PlacePlayer(MakeSelf(parent)->node, tuning.playerY);
    for (int i = 0; i < desiredSimCount - 1; ++i) MakeOther(parent);
    ArrangeOthersInBowling(parent, tuning);
    EnsurePlayerOnTop(parent);
}

// Reuses the crowd in a new container. Empty references go first, because the loops below use each
// icon unchecked. Avatars that fell in a replay were switched off, not destroyed, so they are
// switched on again here.
void SkyRaceRunView::RefillOrTrimIcons(int desiredSimCount, ui::RectTransform& parent) {
    std::erase_if(_icons, [](const Ref<SkyRaceAvatarIcon>& icon) { return !icon; });
    for (const Ref<SkyRaceAvatarIcon>& icon : _icons) {
        icon->node.SetParent(&parent.node, false);
        icon->node.SetActive(true);
    }
    int d = desiredSimCount - Count(_icons);
    for (; d > 0; --d) MakeOther(parent);
    // Runs when there are too many: with 12 icons and 9 wanted, d starts at -3 and three opponents
    // go. Walking from the back keeps the lower indices valid after an erase, and the player is
    // passed over.
    for (int i = Count(_icons) - 1; i >= 0 && d < 0; --i) {
        if (_icons[static_cast<size_t>(i)]->IsSelf()) continue;
        _icons[static_cast<size_t>(i)]->node.Destroy();
        _icons.erase(_icons.begin() + i);
        ++d;
    }
    const Tuning tuning = GetTuningFrom(&parent);
    for (const Ref<SkyRaceAvatarIcon>& icon : _icons) {
        if (icon->IsSelf()) PlacePlayer(icon->node, tuning.playerY);
    }
    ArrangeOthersInBowling(parent, tuning);
    EnsurePlayerOnTop(parent);
}

// Rebuilds the crowd as it stood before an advance, so the count and the step come from the caller
// and not from the manager's present state. The length of the stage is still looked up, by way of
// the -1.
void SkyRaceRunView::SpawnForExactDisplay(int realDisplayCount, ui::RectTransform& parent, int stepIndexForLayout) {
    DestroyAllIcons();
    const Tuning tuning = GetTuningFrom(&parent);
    PlacePlayer(MakeSelf(parent)->node, tuning.playerY);
    const float progress = GetProgress01ForIndex(stepIndexForLayout, -1);
    const int shown = MapRealToSimProgressive(std::max(1, realDisplayCount), FullField, SimStartCount(), progress);
    for (int i = 0; i < std::max(0, shown - 1); ++i) MakeOther(parent);
    ArrangeOthersInBowling(parent, tuning);
    EnsurePlayerOnTop(parent);
    _spawnedThisRun = true;
}

SkyRaceRunView::Tuning SkyRaceRunView::GetTuningFrom(const ui::RectTransform* container) const {
    if (container) {
        if (const Ref<SkyRaceStepAnchor> anchor = container->node.Get<SkyRaceStepAnchor>()) {
            return {anchor->playerYOffset, anchor->colSpacingX, anchor->rowSpacingY};
        }
    }
    return {fallbackPlayerYOffset, fallbackColSpacingX, fallbackRowSpacingY};
}

void SkyRaceRunView::PlacePlayer(Node& avatar, float yOffset) {
    if (const Ref<ui::RectTransform> rect = avatar.Get<ui::RectTransform>()) rect->SetAnchored({0, yOffset});
}

int SkyRaceRunView::RandomAvatarId() {
    // A negative count means it has not been asked for yet; after that the stored number is used.
    if (_avatarCount < 0) _avatarCount = SkyRaceAvatarIcon::AvatarCount();
    return _avatarCount > 0 ? engine::Random::Range(0, _avatarCount) : 0;
}

// Fills the rows from the nearest outwards and leaves the remainder in the last one: 9 opponents
// stand as 3, 4, 2, and 20 as 3, 4, 5, 6, 2.
std::vector<int> SkyRaceRunView::BuildBowlingRows(int othersCount) {
    std::vector<int> rows;
    for (int left = othersCount, i = 0; left > 0; ++i) {
        const int row = std::min(RowCounts[static_cast<size_t>(std::min(i, 3))], left);
        rows.push_back(row);
        left -= row;
    }
    return rows;
}

// Centres count positions on 0 and squeezes them if the requested spacing would push the outer
// icons past the edges. Four icons with halfW 200, halfIcon 40 and spacing 120 get 320/3, about
// 106.7, and so stand at -160, -53.3, 53.3 and 160. A single icon returns early, since count - 1
// would be a zero divisor.
std::vector<float> SkyRaceRunView::DistributeCentered(int count, float halfW, float halfIcon, float requestedSpacing) {
    if (count <= 0) return {};
    if (count == 1) return {0};
    const float spacing = std::min(requestedSpacing, (2 * halfW - 2 * halfIcon) / static_cast<float>(count - 1));
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
        xs.push_back(-static_cast<float>(count - 1) * spacing / 2 + static_cast<float>(i) * spacing);
    }
    return xs;
}

void SkyRaceRunView::ArrangeOthersInBowling(ui::RectTransform& parent, Tuning tuning) {
    std::vector<Ref<SkyRaceAvatarIcon>> others;
    for (const Ref<SkyRaceAvatarIcon>& icon : _icons) {
        if (icon && !icon->IsSelf()) others.push_back(icon);
    }
    const float halfW = parent.Size().x / 2;
    std::vector<std::vector<Ref<SkyRaceAvatarIcon>>> rows;
    size_t next = 0;
    for (const int count : BuildBowlingRows(Count(others))) {
        std::vector<Ref<SkyRaceAvatarIcon>>& row = rows.emplace_back();
        // The row has just been added, so rows.size() is 1 for the nearest one, which puts it one
        // spacing away from the player. LandingSpots uses the same formula and must stay in step
        // with this one.
        const float y = tuning.playerY + static_cast<float>(rows.size()) * tuning.rowSpacingY;
        const std::vector<float> xs = DistributeCentered(count, halfW, HalfAvatarWidth(), tuning.colSpacingX);
        for (int i = 0; i < count; ++i, ++next) {
            row.push_back(others[next]);
            ui::RectOf(others[next]->node).SetAnchored({xs[static_cast<size_t>(i)], y});
        }
    }
    // The farthest row is drawn first, so that nearer rows stand in front of it.
    int index = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const Ref<SkyRaceAvatarIcon>& icon : *row) icon->node.SetSiblingIndex(index++);
    }
    EnsurePlayerOnTop(parent);
}

void SkyRaceRunView::EnsurePlayerOnTop(ui::RectTransform& parent) {
    // Stops at the first avatar that is the player's, so the loop does not go on over children it
    // has just reordered.
    for (Node* child : parent.node.Children()) {
        const Ref<SkyRaceAvatarIcon> icon = child->Get<SkyRaceAvatarIcon>();
        if (icon && icon->IsSelf()) {
            child->SetAsLastSibling();
            return;
        }
    }
}

void SkyRaceRunView::DestroyAllIcons() {
    for (auto icon = _icons.rbegin(); icon != _icons.rend(); ++icon) {
        if (*icon) (*icon)->node.Destroy();
    }
    _icons.clear();
}

}  // namespace vintral

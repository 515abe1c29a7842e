/*
 * Loops a short scene: crowns grow into a heap, an x2 mark pops, jumps to their middle and
 * vanishes, and more crowns follow. Play clears the scene, picks the current league's crown
 * picture and starts Loop, which waits in turn on SpawnBatch and a tween sequence. Each crown is a
 * copy of one hidden template and is noted in _spawnedCrowns, so Stop can clear the scene at
 * whatever point the routine has reached. The mark is a single node used again each round, so its
 * resting place and scale are captured once, before a tween moves it.
 */
#include "game/league/fail/LeagueFirstTryAnimationLooper.h"

#include "engine/ui/Image.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/records/LeagueVisualConfig.h"

namespace vintral {
namespace {

constexpr float CrownSize = 170;
/// The crowns gather in a heap about the middle; the x2 mark waits to their right and jumps onto them.
constexpr Vec2 HeapSpread{150, 40};
constexpr Vec2 MarkRest{250, 90};
/// A scale this close to nothing is taken for one that the layout has not set.
constexpr float UnsetScale = 1e-10f;

}  // namespace

Ref<LeagueFirstTryAnimationLooper> LeagueFirstTryAnimationLooper::Build(Node& parent,
                                                                        std::shared_ptr<LeagueVisualConfigSO> themes) {
    const kit::Widget box = kit::Box(parent, {700, 260}, "leagueFirstTryLooper");
    return AssembleOn<LeagueFirstTryAnimationLooper>(box, [&](LeagueFirstTryAnimationLooper& self, Node&) {
        self.visualConfig = std::move(themes);
        self.spawnAnchor = kit::Box(box, {}, "crowns").At(0, 0);
        self.crownTemplate = kit::Icon(box, "trophy", CrownSize).Named("crown").Hidden();
        self.x2Root = kit::Tag(box, "x2", kit::Accent, {170, 104}).Named("x2").At(MarkRest.x, MarkRest.y);
        // Replaces the field's default of 15 by 5, which is far narrower than crowns of this size
        // need to look like a heap.
        self.crownSpawnSpread = HeapSpread;
        self.CaptureX2Initial();
    });
}

void LeagueFirstTryAnimationLooper::Play() {
    if (!node.IsActive()) return;
    // Without this a second Play would leave two loops adding crowns to the same anchor.
    Stop();
    CaptureX2Initial();
    ResolveCrownSprite();
    _loopRoutine = StartRoutine(Loop());
}

void LeagueFirstTryAnimationLooper::Stop() {
    // The routine goes first, so that it cannot add a crown or move the mark after the clearing
    // below.
    _loopRoutine.Stop();
    _loopRoutine = {};
    RemoveCrowns();
    ResetX2();
}

void LeagueFirstTryAnimationLooper::CaptureX2Initial() {
    // Captured once only: a later call could find the mark in mid-jump or at scale 0 and take that
    // for its rest.
    if (_x2InitialCaptured || !x2Root) return;
    _x2InitialLocalPos = x2Root->LocalPosition();
    const Vec3 scale = x2Root->LocalScale();
    // The dot product is the squared length: a scale of (0, 0, 0) gives 0 and is replaced by 1,
    // while (1, 1, 1) gives 3 and is kept.
    _x2InitialScale = glm::dot(scale, scale) <= UnsetScale ? Vec3(1) : scale;
    _x2InitialCaptured = true;
    x2Root->SetActive(false);
}

void LeagueFirstTryAnimationLooper::ResetX2() {
    if (!x2Root) return;
    // A tween still running would move the mark away again after it has been put back.
    tween::Kill(*x2Root);
    if (_x2InitialCaptured) {
        x2Root->SetLocalPosition(_x2InitialLocalPos);
        x2Root->SetLocalScale(_x2InitialScale);
    }
    x2Root->SetActive(false);
}

void LeagueFirstTryAnimationLooper::ResolveCrownSprite() {
    // Cleared first, so that without a config, a theme or a picture name the crowns keep the
    // template's trophy. Without a manager the theme at index 0 is used.
    _resolvedCrownSprite = {};
    if (!visualConfig) return;
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    const LeagueThemeEntry* theme = visualConfig->GetTheme(manager ? manager->ClampedLeagueIndex() : 0);
    if (theme && !theme->crownSprite.empty()) _resolvedCrownSprite = kit::Picture(theme->crownSprite).sprite;
}

void LeagueFirstTryAnimationLooper::RemoveCrowns() {
    for (const Ref<Node>& crown : _spawnedCrowns) {
        if (!crown) continue;
        tween::Kill(*crown);
        crown->Destroy();
    }
    _spawnedCrowns.clear();
}

void LeagueFirstTryAnimationLooper::SpawnCrown(std::vector<Ref<Node>>& batch) {
    Node& crown = crownTemplate->Copy(*spawnAnchor);
    crown.SetActive(true);
    if (_resolvedCrownSprite) {
        if (const Ref<ui::Image> image = crown.Get<ui::Image>()) image->sprite = _resolvedCrownSprite;
    }
    // With the spread that Build sets, x falls between -150 and 150 and y between -40 and 40.
    crown.SetLocalPosition({_spread.Range(-crownSpawnSpread.x, crownSpawnSpread.x),
                            _spread.Range(-crownSpawnSpread.y, crownSpawnSpread.y), 0});
    crown.SetLocalScale(0);
    tween::Scale(crown, 1, crownScaleDuration).Eased(Ease::OutBack);
    // The batch is for finding this group's middle; _spawnedCrowns covers both groups and is what
    // RemoveCrowns clears.
    batch.emplace_back(crown);
    _spawnedCrowns.emplace_back(crown);
}

Routine LeagueFirstTryAnimationLooper::SpawnBatch(int count, std::vector<Ref<Node>>& batch) {
    // A count of 0 or less still gives one crown. With the defaults a batch takes 3 * 0.06 + 0.12
    // = 0.3 seconds.
    for (int i = 0; i < std::max(count, 1); ++i) {
        SpawnCrown(batch);
        co_await Seconds(crownSpawnInterval);
    }
    co_await Seconds(crownScaleDuration);
}

Routine LeagueFirstTryAnimationLooper::Loop() {
    for (;;) {
        // Checked anew each round, since the nodes are reached through references that may have
        // emptied during the waits.
        if (!spawnAnchor || !crownTemplate || !x2Root) co_return;
        RemoveCrowns();
        ResetX2();
        std::vector<Ref<Node>> first;
        co_await SpawnBatch(firstBatchCrownCount, first);

        Vec3 centroid = _x2InitialLocalPos;
        if (!first.empty()) {
            centroid = Vec3(0);
            for (const Ref<Node>& crown : first) {
                if (crown) centroid += crown->LocalPosition();
            }
            // The mean of the crowns' places is where the mark lands: x values of -90, 30 and 120
            // give 20.
            centroid /= static_cast<float>(first.size());
        }
        // Later siblings are drawn on top, so the mark passes over the crowns.
        x2Root->SetAsLastSibling();
        x2Root->SetLocalPosition(_x2InitialLocalPos);
        x2Root->SetLocalScale(0);
        x2Root->SetActive(true);
        const Ref<Node> mark = x2Root;
        const Sequence pop = tween::Sequence(*x2Root);
        // With the defaults the mark grows from 0 to 1.2 in 0.18 seconds, settles in 0.1 and jumps
        // in 0.3, so the sequence lasts 0.58 seconds.
        pop.Append(tween::Scale(*x2Root, x2PopScale, x2Pop1Duration).Eased(Ease::OutBack));
        pop.Append(tween::Scale(*x2Root, _x2InitialScale, x2Pop2Duration).Eased(Ease::InOutSine));
        pop.Append(tween::LocalJump(*x2Root, centroid, x2JumpPower, 1, x2JumpDuration).Eased(Ease::OutCubic));
        pop.OnComplete([mark] {
            if (mark) mark->SetActive(false);
        });
        co_await pop;

        std::vector<Ref<Node>> second;
        // The first batch is still standing, so the heap grows from three crowns to six before
        // both are removed.
        co_await SpawnBatch(secondBatchCrownCount, second);
        co_await Seconds(endHoldDuration);
        RemoveCrowns();
        ResetX2();
        co_await Seconds(loopGap);
    }
}

}  // namespace vintral

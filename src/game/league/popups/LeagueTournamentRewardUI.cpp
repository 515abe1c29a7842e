/*
 * Plays the league reward screen from its opening to its disappearance. `Open` rebuilds the prize
 * views, sets every part to its hidden state and starts the opening sequence, whose end makes the
 * button tappable. A tap leads through `OnTap` to the closing sequence, whose end switches the
 * node off and raises `OnClosed`. `_isOpen` spans all of this, the closing animation included.
 * Both sequences are scheduled by absolute start times, and the optional widgets are checked
 * before use.
 */
#include "game/league/popups/LeagueTournamentRewardUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/league/popups/LeagueTournamentRewardItemView.h"

namespace vintral {
namespace {

constexpr float DimAlpha = 0.97f;
// A share of the flight time: at the default 0.35 s an item shrinks in about 0.26 s, before its
// copy has finished flying.
constexpr float ItemShrinkShare = 0.75f;
constexpr float RootShrinkShare = 0.8f;
constexpr float FlyScale = 0.5f;
constexpr float AfterFlight = 0.05f;

void Cue(SoundName sound) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(sound);
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

}  // namespace

// The flag is raised on the first run, so a repeated start can't clear and subscribe the button
// again.
void LeagueTournamentRewardUI::OnStart() {
    // The tap is this screen's alone, whatever the layout hung on the button.
    if (std::exchange(_listenersReplaced, true) || !fullScreenButton) return;
    fullScreenButton->onClick.Clear();
    fullScreenButton->onClick.Subscribe(this, &LeagueTournamentRewardUI::OnTap);
}

void LeagueTournamentRewardUI::Open(const std::vector<LeagueRewardDisplayItem>& items, const std::string& title,
                                    const std::string& tapToContinueText) {
    // The screen still counts as open while it is closing, so a call made during that animation is
    // dropped too.
    if (items.empty() || _isOpen) return;
    _isOpen = true;
    node.SetActive(true);
    if (titleText) titleText->SetText(title);
    if (tapText) tapText->SetText(tapToContinueText);

    _items.clear();
    if (rewardsGridContent) {
        const std::vector<Node*> old = rewardsGridContent->Children();
        for (Node* child : old) child->DestroyNow();
        for (const LeagueRewardDisplayItem& item : items) {
            const Ref<LeagueTournamentRewardItemView> view = LeagueTournamentRewardItemView::Build(*rewardsGridContent);
            // Starts at nothing, for the opening sequence to pop it up to full size.
            view->node.SetLocalScale(0);
            view->Build(item);
            _items.push_back(view);
        }
    }

    StopSequences();
    if (fullScreenButton) {
        fullScreenButton->SetEnabled(true);
        // The button is enabled but takes no taps until the opening sequence completes, so the
        // closing can't begin on half-shown prizes.
        fullScreenButton->interactable = false;
    }
    if (blackScreen) blackScreen->color = blackScreen->color.WithAlpha(0);
    if (titleRoot) titleRoot->SetLocalScale(0);
    if (tapRoot) tapRoot->SetLocalScale(0);
    PlayOpenSequence();
}

void LeagueTournamentRewardUI::PlayOpenSequence() {
    const Sequence sequence = tween::Sequence(node);
    _openSeq = sequence;
    if (blackScreen) sequence.Insert(0, tween::Fade(blackScreen, DimAlpha, blackFadeInDuration).Eased(Ease::Linear));
    float at = 0;
    // Puts one part on the timeline and moves the next start on by the stagger; a missing part
    // returns first and leaves no gap. With the defaults and three prizes, the starts are 0, 0.08,
    // 0.16, 0.24 and 0.32 s, and the last pop ends at 0.57 s.
    const auto pop = [&](const Ref<Node>& target, SoundName sound) {
        if (!target) return;
        sequence.Insert(
            at, tween::Scale(*target, 1, elementPopDuration).Eased(Ease::OutBack).OnStart([sound] { Cue(sound); }));
        at += elementStagger;
    };
    pop(titleRoot, SoundName::BobbinComplete);
    for (const Ref<LeagueTournamentRewardItemView>& item : _items) {
        if (item && item->Rect()) pop(item->node, SoundName::TokenAppear);
    }
    pop(tapRoot, SoundName::BobbinComplete);
    const Ref<ui::Button> button = fullScreenButton;
    sequence.OnComplete([button] {
        if (button) button->interactable = true;
    });
}

void LeagueTournamentRewardUI::OnTap() {
    if (!_isOpen) return;
    // Switched off at once, so a second tap does not start the closing again.
    if (fullScreenButton) fullScreenButton->interactable = false;
    PlayCloseSequence();
}

void LeagueTournamentRewardUI::PlayCloseSequence() {
    StopSequences();
    const Sequence sequence = tween::Sequence(node);
    _closeSeq = sequence;
    const size_t count = _items.size();
    for (size_t i = 0; i < count; ++i) {
        const Ref<LeagueTournamentRewardItemView>& item = _items[i];
        if (!item) continue;
        const float at = flyStagger * static_cast<float>(i);
        // All copies are made now, though their flights are staggered, so each rests over its item
        // until its turn. A prize without a copy, such as league points, only shrinks.
        if (const Ref<ui::RectTransform> copy = overlayRoot ? item->CreateOverlayCopy(*overlayRoot) : nullptr) {
            Node& flying = copy->node;
            ui::CanvasGroup* group = flying.Get<ui::CanvasGroup>().Get();
            if (!group) group = &flying.Add<ui::CanvasGroup>();
            group->alpha = 1;
            // Held by the callback, so the copy can be destroyed once it has faded out.
            const Ref<Node> gone = flying;
            sequence.Insert(at, tween::AnchoredY(flying, copy->Anchored().y + flyDistanceY, flyDuration)
                                    .Eased(Ease::OutCubic)
                                    .OnStart([] { Cue(SoundName::TokenCollect); }));
            sequence.Insert(
                at, tween::Fade(Ref<ui::CanvasGroup>(group), 0, flyDuration).Eased(Ease::Linear).OnComplete([gone] {
                    if (gone) gone->Destroy();
                }));
            sequence.Insert(at, tween::Scale(flying, FlyScale, flyDuration).Eased(Ease::Linear));
        }
        sequence.Insert(at, tween::Scale(item->node, 0, ItemShrinkShare * flyDuration).Eased(Ease::InBack));
    }
    // The remaining parts wait for the last flight. Three prizes give 0.06 * 2 + 0.35 + 0.05 =
    // 0.52 s for the tap line, 0.60 s for the title and 0.68 s for the dark screen. An empty list
    // is handled apart because `count - 1` would wrap around in an unsigned type.
    float at = count < 1 ? AfterFlight : flyStagger * static_cast<float>(count - 1) + flyDuration + AfterFlight;
    for (const Ref<Node>& part : {tapRoot, titleRoot}) {
        if (!part) continue;
        sequence.Insert(at, tween::Scale(*part, 0, RootShrinkShare * elementPopDuration).Eased(Ease::InBack));
        at += elementStagger;
    }
    if (blackScreen) sequence.Insert(at, tween::Fade(blackScreen, 0, blackFadeOutDuration).Eased(Ease::Linear));
    sequence.OnComplete([this] {
        // The state is settled before the event, so a listener may call `Open` again straight
        // away.
        _isOpen = false;
        node.SetActive(false);
        OnClosed.Raise();
    });
}

// Also run by `OnDestroy`, since the closing sequence's last callback uses `this`.
void LeagueTournamentRewardUI::StopSequences() {
    _openSeq.Kill();
    _openSeq = {};
    _closeSeq.Kill();
    _closeSeq = {};
}

}  // namespace vintral

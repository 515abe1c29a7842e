/*
 * Builds a hidden screen once and replays it for each move down. Open fills in the sentence and
 * the crowns, activates the node, raises OnOpened and starts the entrance; a tap leads to Close.
 * The entrance takes each part's present place as its goal, so the parts must be back at rest
 * before the next showing, which Close sees to by completing the sequence.
 */
#include "game/league/popups/LeagueDowngradePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"

namespace vintral {
namespace {

constexpr float CrownSize = 300;
constexpr float CrownsY = 120;
// Crowns 300 wide at 300 to either side have their inner edges at 150. The arrow's box reaches 100
// from the middle, which leaves a gap of 50 on both sides.
constexpr float CrownX = 300;
/// How far below its place each part starts its slide.
constexpr float Rise = 120;

// An empty name gives an empty sprite, which Open takes as a sign to leave the crown's picture
// alone.
Sprite SpriteOf(const std::string& name) {
    return name.empty() ? Sprite() : kit::Picture(name).sprite;
}

}  // namespace

Ref<LeagueDowngradePopup> LeagueDowngradePopup::Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes) {
    const Ref<LeagueDowngradePopup> popup =
        Assemble<LeagueDowngradePopup>(parent, "LeagueDowngradePopup", [&](LeagueDowngradePopup& self, Node& node) {
            const kit::Widget root(node);
            self.visualConfig = std::move(themes);
            kit::Backdrop(root);
            const kit::Widget ribbon = kit::Ribbon(root, "League Change", kit::Frame, {760, 170}).At(0, 760);
            // The ribbon is kept twice, as a node to slide and as a canvas group to fade. The
            // entrance needs both, and the crowns and the arrow are stored in the same way.
            self.mainRibbon = ribbon;
            self.mainRibbonGroup = ribbon;
            const kit::Widget sentence = kit::Box(root, {960, 200}, "sentence").At(0, 540);
            self.mainTextGroup = sentence;
            self.mainText = kit::Label(sentence, {}, 72).Size({960, 200});

            // Makes a crown's box with a halo 1.4 times as wide, 420 for a crown of 300. The old
            // crown's halo has the reward colour, the new one's is half-transparent white.
            const auto crown = [&](float x, std::string name, bool glow) {
                const kit::Widget box = kit::Box(root, Vec2(CrownSize), std::move(name)).At(x, CrownsY);
                kit::Halo(box, CrownSize * 1.4f, glow ? kit::Reward : colors::White.WithAlpha(0.5f));
                return box;
            };
            const kit::Widget previous = crown(-CrownX, "previousCrown", true);
            self.previousCrown = previous;
            self.previousCrownGroup = previous;
            // The crown that was lost glows in its own picture.
            self.previousCrownImage = kit::Icon(previous, "trophy", CrownSize).Alpha(0.85f);
            const kit::Widget arrow = kit::Box(root, {200, 200}, "redArrow").At(0, CrownsY);
            self.redArrow = arrow;
            self.redArrowGroup = arrow;
            kit::Icon(arrow, "arrow", 170).Turned(-90).Colored(kit::Danger);
            const kit::Widget next = crown(CrownX, "newCrown", false);
            self.newCrown = next;
            self.newCrownGroup = next;
            self.newCrownImage = kit::Icon(next, "trophy", CrownSize);

            const kit::Widget footer = kit::Box(root, {940, 200}, "footer").At(0, -360);
            self.footerTextGroup = footer;
            kit::Label(footer, "Win your next tournament to climb back up!").Size({940, 200});
            self.tapToContinueGroup = kit::TapPrompt(root);
            // There is no wait for the entrance: a tap while it still runs closes the screen too.
            self.tapToContinueButton =
                kit::TapArea(root, "tapToContinueButton").OnClick(self, &LeagueDowngradePopup::OnContinueBtnPressed);
        });
    // Stays inactive until Open, so the placeholder trophies are not seen.
    popup->node.SetActive(false);
    return popup;
}

void LeagueDowngradePopup::Open(int previousLeagueIndex, int newLeagueIndex) {
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    const std::vector<LeagueDefinition>* leagues = manager ? manager->Leagues() : nullptr;
    const LeagueThemeEntry* oldTheme = visualConfig ? visualConfig->GetTheme(previousLeagueIndex) : nullptr;
    const LeagueThemeEntry* newTheme = visualConfig ? visualConfig->GetTheme(newLeagueIndex) : nullptr;
    const Sprite oldCrown = oldTheme ? SpriteOf(oldTheme->crownGlowSprite) : Sprite();
    const Sprite newCrown = newTheme ? SpriteOf(newTheme->crownSprite) : Sprite();
    // Guards the lookup below against a missing list and an index outside it. The name is then the
    // index counted from one: index 2 reads "You moved to 3 League."
    const bool known = leagues && newLeagueIndex >= 0 && newLeagueIndex < static_cast<int>(leagues->size());
    const std::string name =
        known ? (*leagues)[static_cast<size_t>(newLeagueIndex)].name : std::to_string(newLeagueIndex + 1);
    if (mainText) mainText->SetText("You moved to " + name + " League.");
    // Without a sprite for the league the crown keeps the picture it has, which is the trophy from
    // Build on a first showing.
    if (previousCrownImage && oldCrown) previousCrownImage->sprite = oldCrown;
    if (newCrownImage && newCrown) newCrownImage->sprite = newCrown;
    node.SetActive(true);
    _isOpen = true;
    // Listeners find the node active and IsOpen true, with the entrance not yet started.
    OnOpened.Raise();
    PlayEntrance();
}

void LeagueDowngradePopup::Close() {
    // Its parts are left in their places for the next showing.
    _entrance.Complete();
    // Cleared before the event, so listeners to OnClosed already read IsOpen as false, while the
    // node is still active.
    _isOpen = false;
    OnClosed.Raise();
    node.SetActive(false);
}

void LeagueDowngradePopup::PlayEntrance() {
    // Stops an earlier entrance, so that two sequences never move the same parts.
    _entrance.Kill();
    const LeagueDowngradeAnimationConfig& config = animationConfig;
    const Sequence sequence = tween::Sequence(node);
    _entrance = sequence;
    // Each part rises into its place as it fades in; the next starts as the one before has come halfway.
    float at = 0;
    // `at` is the start time shared by all the steps, and each call moves it on. A slide of 0.4
    // seconds lets the next part start 0.2 seconds later; the length of the fade has no say in
    // that.
    const auto rise = [&](const Ref<Node>& part, const Ref<ui::CanvasGroup>& group, Ease ease, float slide,
                          float fade) {
        // A part that is not set is passed over without moving `at`, so it leaves no pause.
        if (!part || !group) return;
        ui::RectTransform& rect = ui::RectOf(*part);
        // The goal is read before the part is lowered: a ribbon resting at 760 is set to 640 and
        // slides back up to 760.
        const float restY = rect.Anchored().y;
        rect.SetAnchoredY(restY - Rise);
        group->alpha = 0;
        sequence.Insert(at, tween::AnchoredY(*part, restY, slide).Eased(ease));
        sequence.Insert(at, tween::Fade(group, 1, fade));
        at += slide * 0.5f;
    };
    rise(mainRibbon, mainRibbonGroup, config.titleSlideUpEaseType, config.titleSlideUpDuration,
         config.titleFadeInDuration);
    // The sentence fades in where it stands, with no slide, and the old crown waits for the whole
    // fade and not just half of it.
    if (mainTextGroup) {
        mainTextGroup->alpha = 0;
        sequence.Insert(at, tween::Fade(mainTextGroup, 1, config.infoTextFadeInDuration));
        at += config.infoTextFadeInDuration;
    }
    rise(previousCrown, previousCrownGroup, config.previousCrownSlideUpEase, config.previousCrownSlideUpDuration,
         config.previousCrownFadeInDuration);
    rise(redArrow, redArrowGroup, config.redArrowSlideUpEase, config.redArrowSlideUpDuration,
         config.redArrowFadeInDuration);
    rise(newCrown, newCrownGroup, config.newCrownSlideUpEase, config.newCrownSlideUpDuration,
         config.newCrownFadeInDuration);
    // The footer and the tap prompt come strictly one after the other. If the footer fades for 0.3
    // seconds, the prompt starts 0.3 seconds after it.
    for (const auto& [group, seconds] : {std::pair{footerTextGroup, config.footerTextFadeInDuration},
                                         std::pair{tapToContinueGroup, config.tapToContinueFadeInDuration}}) {
        if (!group) continue;
        group->alpha = 0;
        sequence.Insert(at, tween::Fade(group, 1, seconds));
        at += seconds;
    }
}

}  // namespace vintral

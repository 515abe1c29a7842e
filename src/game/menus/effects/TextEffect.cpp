/*
 * Builds a hidden word in the world and plays its short appearance with a sound and a haptic. Show
 * pops it in and schedules Close, which fades it and deactivates the node.
 */
#include "game/menus/effects/TextEffect.h"

#include "engine/render/paint/WorldText.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Skin.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr int OverConfetti = 90;

}  // namespace

Ref<TextEffect> TextEffect::Build(Node& parent, const std::string& text, Color hue) {
    return Assemble<TextEffect>(parent, text, [&](TextEffect& effect, Node& root) {
        effect.word = root.Add<WorldText>(text, 1.35f, TextStyle::Outlined(kit::Shade(hue, 0.2f), 0.12f));
        effect.word->onTop = effect.word->faceCamera = true;
        effect.word->sortingOrder = OverConfetti;
        // Starts clear, so that the fade in Show has something to raise.
        effect.word->SetAlpha(0);
        root.SetActive(false);
    });
}

void TextEffect::Show() {
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound("Combo");
    node.SetLocalScale(0.4f).SetActive(true);
    tween::Scale(node, 1, 0.3f).Eased(Ease::OutBack);
    tween::Fade(word, 1, FadeSeconds);
    tween::LocalMove(node, Axis::Z, -0.5f, 1.2f);
    // The word starts to fade at 0.75 seconds and is hidden at about 0.95, before the 1.2-second
    // drift ends and well before InGameTextEffect destroys its copy at 2.
    CallAfter(0.75f, &TextEffect::Close);
}

void TextEffect::Close() {
    tween::Fade(word, 0, FadeSeconds).OnComplete([this] { node.SetActive(false); });
}

}  // namespace vintral

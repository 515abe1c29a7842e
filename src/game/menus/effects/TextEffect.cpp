#include "game/menus/effects/TextEffect.h"

#include "engine/render/paint/WorldText.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Skin.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

Ref<TextEffect> TextEffect::Build(Node& parent, const std::string& text, Color hue) {
    return Assemble<TextEffect>(parent, text, [&](TextEffect& effect, Node& root) {
        effect.word = root.Add<WorldText>(text, 1.15f, TextStyle::Outlined(kit::Shade(hue, 0.3f), 0.16f));
        effect.word->onTop = effect.word->faceCamera = true;
        effect.word->SetAlpha(0);
        root.SetActive(false);
    });
}

void TextEffect::Show() {
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound("Combo");
    node.SetActive(true);
    tween::Fade(word, 1, FadeSeconds);
    tween::LocalMove(node, Axis::Z, -0.5f, 1.2f);
    CallAfter(0.75f, &TextEffect::Close);
}

void TextEffect::Close() {
    tween::Fade(word, 0, FadeSeconds).OnComplete([this] { node.SetActive(false); });
}

}  // namespace vintral

/*
 * Now and then floats a random cheer up the screen. StartTextEffect draws the chance, the words
 * and the colour, GenerateText prepares the single shared label, and Float animates it and puts
 * everything back for the next cheer.
 */
#include "game/menus/effects/TextGenerator.h"

#include "engine/core/Random.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Vec2 StartPlace{0, 640};

}  // namespace

Ref<TextGenerator> TextGenerator::Build(Node& parent) {
    return Assemble<TextGenerator>(parent, "TextGenerator", [](TextGenerator& generator, Node& root) {
        generator.canvasGroup = kit::Group(root).Hidden();
        generator.textLabel = kit::Title(generator.canvasGroup, "", 130).At(ui::Center, StartPlace).Hidden();
        // Seeded with the player's level, so the draws depend on the level and the number of
        // calls.
        generator._random = RandomGenerator(PlayerData::Level.Get());
        generator.texts = {"Lovely!", "Neat!", "So cozy!", "Well knit!"};
        generator.textColors = {kit::Reward, kit::Paper, kit::Accent.Lighter(0.4f), kit::Go.Lighter(0.4f)};
    });
}

void TextGenerator::StartTextEffect() {
    // The chance is drawn first, so every call uses up a number, even while a cheer is still
    // showing.
    if (_random.Range(0, 4) != 0 || _isActive || texts.empty() || textColors.empty()) return;
    _isActive = true;
    std::string text = _random.Pick(texts);
    canvasGroup->node.SetActive(true);
    GenerateText(std::move(text), _random.Pick(textColors));
}

// Turning on the group and setting _isActive is left to StartTextEffect.
void TextGenerator::GenerateText(std::string text, Color color) {
    textLabel->SetText(std::move(text)).color = color;
    textLabel->node.SetLocalScale(0);
    StartRoutine(Float());
}

Routine TextGenerator::Float() {
    constexpr float RiseSeconds = 2;
    textLabel->node.SetActive(true);
    tween::Scale(textLabel, 1, 0.4f).Eased(Ease::OutBack);
    co_await Seconds(0.25f);

    tween::Fade(textLabel, 0, 1);
    // The fade is over 1.25 seconds after the start, but the rise goes on until 2.25, and only
    // then can another cheer begin.
    co_await tween::LocalMove(textLabel, Axis::Y, 900, RiseSeconds);

    textLabel->node.SetActive(false);
    canvasGroup->node.SetActive(false);
    // The rise moved the label, and the next cheer reuses it.
    ui::RectOf(textLabel).SetAnchored(StartPlace);
    _isActive = false;
}

}  // namespace vintral

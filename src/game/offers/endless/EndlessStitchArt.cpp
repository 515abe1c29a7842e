/*
 * Turns a card's chest id and button action into pictures and colours, with a fallback for values
 * that it does not know.
 */
#include "game/offers/endless/EndlessStitchArt.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/Kit.h"
#include "game/offers/endless/EndlessStitchRemoteConfig.h"

namespace vintral::EndlessStitchArt {
namespace {

/// By chestId. The first is the default.
constexpr std::array<const char*, 3> ChestPictures = {"chest1", "chest2", "chest3"};
constexpr const char* DefaultChest = ChestPictures[0];

}  // namespace

void ShowChest(Node& image, int chestId) {
    // The id indexes the array, so both ends are checked: with three pictures, -1 and 3 both show
    // chest1.
    const bool isKnown = chestId >= 0 && chestId < static_cast<int>(ChestPictures.size());
    image.Get<ui::Image>()->sprite = Sprite::Named(isKnown ? ChestPictures[chestId] : DefaultChest);
}

Color CardColor(int buttonAction) {
    switch (buttonAction) {
        case EndlessStitchRemoteConfig::Advert: return kit::Neutral;
        case EndlessStitchRemoteConfig::Paid: return kit::Reward;
        default: return kit::Go;
    }
}

void ShowAction(ui::Button& button, int buttonAction) {
    // A paid button takes Go and not the Reward colour that CardColor gives for Paid, so only an
    // advert's button stands out.
    kit::Recolor(button.node, buttonAction == EndlessStitchRemoteConfig::Paid ? kit::Go : CardColor(buttonAction));
    if (const Ref<Node> video = button.node.Find("video")) {
        // Set both ways, so that a button reused for another action loses the icon.
        video->SetActive(buttonAction == EndlessStitchRemoteConfig::Advert);
    }
}

}  // namespace vintral::EndlessStitchArt

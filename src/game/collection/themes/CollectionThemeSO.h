#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"
#include "engine/text/TextStyle.h"

// The looks of a season. Sizes are those of the pictures in assets/art/collection; none holds any lettering.
namespace vintral::CollectionSystem {

struct CollectionCardThemeDefinition {
    /// The card's part of its id, which follows the album's.
    std::string cardId;
    std::string cardName;
    /// An emoji.
    engine::Sprite cardIconSprite;
    /// 264 by 380: the rounded face inside the card's frame, with a pale disc for the icon 34 above its middle.
    engine::Sprite cardBackgroundSprite;
    /// 244 by 72: the plate under the name.
    engine::Sprite cardHeaderSprite;
};

struct CollectionAlbumThemeDefinitionSO {
    /// The album's number, and the same in two digits.
    int index = 0;
    std::string albumId;
    std::string albumName;
    /// An emoji.
    engine::Sprite albumSprite;
    /// A gradient, to be stretched behind the album's page.
    engine::Sprite albumPopupSprite;
    /// An emoji.
    engine::Sprite albumArtworkSprite;
    /// For white letters.
    engine::TextStyle textMaterial;
    /// For the felt of the album's widgets.
    engine::Color color;
    std::vector<CollectionCardThemeDefinition> cardThemeDefinitions;

    /// By the card's whole id.
    const CollectionCardThemeDefinition* GetCardDefinition(std::string_view cardId) const;
};

struct CollectionThemeSO {
    std::string themeId;
    std::string themeName;
    /// A square icon.
    engine::Sprite progressChestSprite;
    /// 1900 by 760: a landscape for the top of the panel. A narrow window shows its middle 1139.
    engine::Sprite collectionArtworkSprite;
    /// 1900 by 760: the same land without its landmarks, repeated through a wide window's margins. Its sides are
    /// those of the landscape, so that the two meet without a seam, and it has no sun, so that the sky has one.
    engine::Sprite collectionArtworkMarginSprite;
    /// 1040 by 300: a stitched patch of felt.
    engine::Sprite collectionHeaderSprite;
    /// 900 by 600: an emblem for a season's first completion, and one for the later ones.
    engine::Sprite collectionCompletedHeaderSprite;
    engine::Sprite collectionCompletedHeaderSprite2;
    /// 860 by 190: a ribbon.
    engine::Sprite collectionTitleBGSprite;
    /// To be stretched: a gradient behind the album list, and a translucent runner between its two lines.
    engine::Sprite scrollBackTileSprite;
    engine::Sprite scrollFrontTileSprite;
    /// 24 by 1800: a strand of yarn.
    engine::Sprite scrollLineSprite;
    /// 260 by 56: the empty trough.
    engine::Sprite albumWidgetProgressBarSprite;
    /// 820 by 520: rounded pictures for the season's popups. A popup without one is never shown.
    engine::Sprite startedPopup;
    engine::Sprite endedPopup;
    engine::Sprite roundCompletionPopup;
    /// For white letters.
    engine::TextStyle textMaterial;
    /// For the felt of the season's widgets.
    engine::Color color;
    /// In display order.
    std::vector<CollectionAlbumThemeDefinitionSO> albumThemeDefinitions;

    const CollectionAlbumThemeDefinitionSO* GetAlbumThemeDefinition(std::string_view albumId) const;
    const CollectionAlbumThemeDefinitionSO* GetAlbumThemeDefinition(int index) const;
};

/// A season can run only when the game has its theme.
struct CollectionThemeRegistrySO {
    /// Lives as long as the process, so pointers into it stay good.
    static const CollectionThemeRegistrySO& Shipped();

    std::vector<CollectionThemeSO> entries;

    const CollectionThemeSO* Find(std::string_view themeId) const;
};

}  // namespace vintral::CollectionSystem

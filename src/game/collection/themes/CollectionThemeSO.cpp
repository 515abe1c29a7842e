/*
 * Resolves ids to looks in three steps: a theme in the registry, an album in the theme, a card in
 * the album. Each result points into the vector that was searched, so it holds only while that
 * vector is unchanged.
 */
#include "game/collection/themes/CollectionThemeSO.h"

#include "game/collection/records/RecordLists.h"

namespace vintral::CollectionSystem {

const CollectionCardThemeDefinition* CollectionAlbumThemeDefinitionSO::GetCardDefinition(
    std::string_view cardId) const {
    // Only the part after the album's id is compared: in album "02", card "0207" is looked up as
    // "07".
    if (!cardId.starts_with(albumId)) return nullptr;
    return FindBy(cardThemeDefinitions, &CollectionCardThemeDefinition::cardId, cardId.substr(albumId.size()));
}

const CollectionAlbumThemeDefinitionSO* CollectionThemeSO::GetAlbumThemeDefinition(std::string_view albumId) const {
    return FindBy(albumThemeDefinitions, &CollectionAlbumThemeDefinitionSO::albumId, albumId);
}

const CollectionAlbumThemeDefinitionSO* CollectionThemeSO::GetAlbumThemeDefinition(int index) const {
    return FindBy(albumThemeDefinitions, &CollectionAlbumThemeDefinitionSO::index, index);
}

const CollectionThemeSO* CollectionThemeRegistrySO::Find(std::string_view themeId) const {
    return FindBy(entries, &CollectionThemeSO::themeId, themeId);
}

}  // namespace vintral::CollectionSystem

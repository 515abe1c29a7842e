#pragma once

#include "game/collection/models/CollectionViewModels.h"

namespace vintral::CollectionSystem {

class CollectionManager;

/// The one way that the screens read the collection. A missing manager gives nothing, or an empty model.
namespace CollectionViewModelBuilder {

/// Nothing while the collection is locked.
std::optional<CollectionViewModel> BuildCollectionViewModel(Ref<CollectionManager> manager);
CollectionStarsPopupModel BuildStarsPopupModel(Ref<CollectionManager> manager);
/// Nothing for a badge that has no picture.
std::optional<BadgeRewardDetailViewModel> BuildBadgeRewardDetailViewModel(Ref<CollectionManager> manager,
                                                                          const std::string& badgeId);

std::optional<AlbumDetailPopupModel> BuildAlbumViewModel(Ref<CollectionManager> manager, std::string_view albumId);
/// By the 1-based page, which wraps round at both ends.
std::optional<AlbumDetailPopupModel> BuildAlbumViewModel(Ref<CollectionManager> manager, int index);

/// Opens a pack of the inventory. One that is not there gives a model with no cards.
std::optional<OpenedCardPackViewModel> BuildOpenedPackModel(Ref<CollectionManager> manager, const std::string& packId);

}  // namespace CollectionViewModelBuilder
}  // namespace vintral::CollectionSystem

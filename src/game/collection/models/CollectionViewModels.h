#pragma once

#include <optional>

#include "game/collection/records/PackOpenResult.h"
#include "game/collection/themes/CollectionBadgeRegistrySO.h"
#include "game/collection/themes/CollectionThemeSO.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/menus/catalogues/TamselRowViewModel.h"

// What the collection's screens draw. CollectionViewModelBuilder makes them anew on every call.
namespace vintral::CollectionSystem {

struct CollectionThemeSpritesModel {
    Sprite progressChestSprite;
    Sprite collectionArtworkSprite;
    Sprite collectionHeaderSprite;
    Sprite collectionTitleBGSprite;
    Sprite scrollBackTileSprite;
    Sprite scrollFrontTileSprite;
    Sprite scrollLineSprite;
    Sprite albumWidgetProgressBarSprite;
    Sprite collectionArtworkMarginSprite;
};

/// An album in the list.
struct AlbumScrollModel {
    std::string albumId;
    std::string albumName;
    /// Never null.
    const CollectionAlbumThemeDefinitionSO* albumDefinition = nullptr;
    std::vector<RewardModel> rewards;
    int progress = 0;
    int maxProgress = 0;
    int notificationCount = 0;

    bool hasNotification() const { return notificationCount > 0; }
    bool isCompleted() const { return maxProgress >= 1 && progress >= maxProgress; }
};

struct CardViewModel {
    std::string cardId;
    std::string cardName;
    TextStyle textMaterial;
    /// Null when the theme has no look for the card.
    const CollectionCardThemeDefinition* cardDefinition = nullptr;
    int amount = 0;
    int starValue = 0;
    bool isNew = false;
    bool isSpecialAlbum = false;

    bool isCollected() const { return amount > 0; }
    bool hasClone() const { return amount > 1; }
};

/// An album's page.
struct AlbumDetailPopupModel {
    std::string albumId;
    std::string albumName;
    /// Never null.
    const CollectionAlbumThemeDefinitionSO* albumDefinition = nullptr;
    std::vector<CardViewModel> cardViewModels;
    /// The 1-based page, and the number of pages.
    int index = 0;
    int maxIndex = 0;
    int progress = 0;
    int maxProgress = 0;
    std::vector<RewardModel> rewards;

    bool isCompleted() const { return progress == maxProgress; }
};

struct StarChestViewModel {
    int chestId = 0;
    int starCost = 0;
    bool canClaim = false;
    std::vector<RewardModel> rewards;
};

struct CollectionStarsPopupModel {
    int starCount = 0;
    std::vector<StarChestViewModel> starChestModels;
};

/// Triple stands for the three boosters together.
enum class GrandPrizeSlotKind { Reward, Triple, Badge };

struct GrandPrizeSlotModel {
    GrandPrizeSlotKind kind = GrandPrizeSlotKind::Reward;
    RewardModel reward;
    int tripleAmount = 0;
    Sprite badgeSprite;
    std::string badgeId;
};

struct GrandPrizeDisplayModel {
    std::vector<GrandPrizeSlotModel> grandPrizeSlots;
    /// Empty when no early prize is on offer.
    std::vector<GrandPrizeSlotModel> earlyCompleteSlots;
    int earlyCompleteRemainingSeconds = 0;
};

/// The collections panel.
struct CollectionViewModel {
    std::string collectionId;
    std::string collectionName;
    int cardProgress = 0;
    int maxCardProgress = 0;
    int remainingSeconds = 0;
    TextStyle textMaterial;
    CollectionThemeSpritesModel themeSprites;
    std::vector<AlbumScrollModel> albumScrollModels;
    GrandPrizeDisplayModel grandPrize;
    CollectionStarsPopupModel starsPopupModel;
    TamselRowViewModel tamselRowModel;
};

struct BadgeRewardDetailViewModel {
    std::string badgeId;
    Sprite headerSprite;
    Sprite badgeSprite;
    std::string collectionName;
    TamselRowViewModel rowModel;
    /// May be empty.
    PreviewPrefab previewPrefab;
};

struct CompletedAlbumModel {
    /// The album's number.
    int index = 0;
    std::string albumName;
    Sprite iconSprite;
    Color color;
    std::vector<RewardModel> rewards;
};

struct CompletedCollectionModel {
    Sprite collectionCompletedHeaderSprite;
    std::vector<RewardModel> completionRewards;
    std::string badgeId;
    std::vector<RewardModel> earlyCompleteRewards;

    bool HasBadge() const { return !badgeId.empty(); }
    bool HasEarlyCompleteRewards() const { return !earlyCompleteRewards.empty(); }
};

/// A pack that has just been opened. All that it lists has been granted already.
struct OpenedCardPackViewModel {
    std::string packId;
    int totalStarCount = 0;
    int earnedStarCount = 0;
    /// Most stars first.
    std::vector<DrawnCard> drawnCards;
    std::vector<CompletedAlbumModel> completedAlbums;
    std::optional<CompletedCollectionModel> completedCollection;
};

}  // namespace vintral::CollectionSystem

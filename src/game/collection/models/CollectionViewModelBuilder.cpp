/*
 * Turns the manager's state, the active season and the theme into models for the views. The season
 * supplies cards, rewards and preferred names, while the theme supplies the sprites and names to
 * fall back on. The public builders check the manager and whatever else they need first, and give
 * an empty result when it is absent; the helpers take these checks as done. BuildOpenedPackModel
 * also acts: it has the manager open the pack, then describes the outcome.
 */
#include "game/collection/models/CollectionViewModelBuilder.h"

#include <cmath>

#include "game/collection/CollectionManager.h"
#include "game/collection/records/RecordLists.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/menus/catalogues/BadgeManager.h"

namespace vintral::CollectionSystem::CollectionViewModelBuilder {
namespace {

using AlbumTheme = CollectionAlbumThemeDefinitionSO;

// Dress cuts this many leading characters off a card id to find the card's album, so an album with
// an id of another length would not be found there.
constexpr size_t AlbumIdLength = 2;

RewardModel ToRewardModel(const CollectionReward& reward) {
    return {static_cast<GoodType>(reward.rewardGoodType), reward.rewardAmount, reward.coinEquivalent};
}

std::vector<RewardModel> ToRewardModels(const std::vector<CollectionReward>& rewards) {
    std::vector<RewardModel> models;
    models.reserve(rewards.size());
    for (const CollectionReward& reward : rewards) models.push_back(ToRewardModel(reward));
    return models;
}

// Albums.

std::vector<RewardModel> BuildAlbumReward(const SeasonDefinition& season, int albumNumber) {
    const AlbumReward* prize = season.rewards.OfAlbum(albumNumber);
    return prize ? ToRewardModels(prize->rewards) : std::vector<RewardModel>();
}

// An album counts as special when it unlocks in a round after round 0. One that the season does
// not know is not special.
bool IsSpecialAlbum(const SeasonDefinition& season, int albumNumber) {
    const AlbumDefinition* album = season.FindAlbum(albumNumber);
    return album && album->unlocksAtRound > 0;
}

// The season's name comes before the theme's. If both are empty, an album with the id 07 is called
// "Album 07", and one without an id "Album ?".
std::string ResolveAlbumName(const SeasonDefinition& season, const AlbumTheme& look) {
    const AlbumDefinition* album = season.FindAlbum(look.index);
    if (album && !album->name.empty()) return album->name;
    if (!look.albumName.empty()) return look.albumName;
    return "Album " + (look.albumId.empty() ? "?" : look.albumId);
}

// Either pointer may be null. A card without a name in both places shows its id, and "?" is left
// for when there is no card at all.
std::string ResolveCardName(const CardDefinition* card, const CollectionCardThemeDefinition* look) {
    if (card && !card->name.empty()) return card->name;
    if (look && !look->cardName.empty()) return look->cardName;
    return card ? card->id : "?";
}

// Keeps the order of the theme, which the page numbers of the album popup are counted from. The
// pointers lead into `theme` and must not outlive it.
std::vector<const AlbumTheme*> GetUnlockedAlbumDefs(const CollectionManager& manager, const CollectionThemeSO& theme) {
    std::vector<const AlbumTheme*> unlocked;
    for (const AlbumTheme& album : theme.albumThemeDefinitions) {
        if (manager.IsAlbumUnlockedAtCurrentRound(album.index)) unlocked.push_back(&album);
    }
    return unlocked;
}

// A card that the player has no entry for still gets a model, with an amount of 0 and not marked
// as new. The active season must exist.
CardViewModel BuildCardViewModel(const CollectionManager& manager, const AlbumTheme& album,
                                 const CardDefinition& card) {
    const CollectionCardThemeDefinition* look = album.GetCardDefinition(card.id);
    const CardCountEntry* owned = FindBy(manager.PlayerDataSnapshot().ownedCards, &CardCountEntry::cardId, card.id);
    return {.cardId = card.id,
            .cardName = ResolveCardName(&card, look),
            .textMaterial = album.textMaterial,
            .cardDefinition = look,
            .amount = owned ? owned->count : 0,
            .starValue = card.star,
            .isNew = owned && owned->isNew,
            .isSpecialAlbum = IsSpecialAlbum(*manager.ActiveSeason(), album.index)};
}

AlbumDetailPopupModel BuildAlbumViewModelInternal(const CollectionManager& manager, const AlbumTheme& album,
                                                  int displayIndex, int displayMax) {
    const SeasonDefinition& season = *manager.ActiveSeason();
    std::vector<CardViewModel> cards;
    for (const CardDefinition& card : season.cards) {
        // Cards belong to the album whose id their own id starts with. Every string starts with an
        // empty one, so an album without an id would otherwise claim all the cards.
        if (album.albumId.empty() || !card.id.starts_with(album.albumId)) continue;
        cards.push_back(BuildCardViewModel(manager, album, card));
    }
    // Progress counts cards and not copies, so five copies of one card add at most 1.
    return {.albumId = album.albumId,
            .albumName = ResolveAlbumName(season, album),
            .albumDefinition = &album,
            .cardViewModels = cards,
            .index = displayIndex,
            .maxIndex = displayMax,
            .progress = static_cast<int>(std::ranges::count_if(cards, &CardViewModel::isCollected)),
            .maxProgress = Count(cards),
            .rewards = BuildAlbumReward(season, album.index)};
}

std::vector<AlbumScrollModel> BuildAlbumScrollModels(const CollectionManager& manager, const CollectionThemeSO& theme) {
    std::vector<AlbumScrollModel> rows;
    for (const AlbumTheme* album : GetUnlockedAlbumDefs(manager, theme)) {
        // The rows have no use for page numbers, so both are passed as 0.
        const AlbumDetailPopupModel page = BuildAlbumViewModelInternal(manager, *album, 0, 0);
        const auto newCards = static_cast<int>(std::ranges::count_if(page.cardViewModels, &CardViewModel::isNew));
        rows.push_back({page.albumId, page.albumName, album, page.rewards, page.progress, page.maxProgress, newCards});
    }
    return rows;
}

// The header.

int CalculateRemainingSeconds(const CollectionManager& manager) {
    // A season that has already ended gives 0 and not a negative time. Part of a second is
    // dropped: 59.9 becomes 59.
    const double seconds = (manager.ActiveSeasonEndUtc() - CollectionManager::GetCurrentUtc()).TotalSeconds();
    return RoundToInt(std::floor(std::max(seconds, 0.0)));
}

CollectionThemeSpritesModel BuildThemeSprites(const CollectionThemeSO& theme) {
    return {theme.progressChestSprite,     theme.collectionArtworkSprite,      theme.collectionHeaderSprite,
            theme.collectionTitleBGSprite, theme.scrollBackTileSprite,         theme.scrollFrontTileSprite,
            theme.scrollLineSprite,        theme.albumWidgetProgressBarSprite, theme.collectionArtworkMarginSprite};
}

/// When all three boosters are there, they share the place of the first.
std::vector<GrandPrizeSlotModel> BuildOrderedSlots(const std::vector<CollectionReward>& lines) {
    const std::vector<RewardModel> rewards = ToRewardModels(lines);
    const auto has = [&](GoodType type) { return FindBy(rewards, &RewardModel::GoodType, type) != nullptr; };
    // With only one or two of these kinds present, each reward keeps a slot of its own.
    const bool allThree = has(GoodType::Scissors) && has(GoodType::BobbinsUp) && has(GoodType::Shuffle);

    std::vector<GrandPrizeSlotModel> slots;
    for (const RewardModel& reward : rewards) {
        // Coins followed by the three boosters, 2 of each, give two slots: the coins, and one
        // triple with an amount of 2. The triple takes its place and its amount from the first
        // booster met; later boosters add nothing.
        if (!allThree || !IsBooster(reward.GoodType)) {
            slots.push_back({.reward = reward});
        } else if (!FindBy(slots, &GrandPrizeSlotModel::kind, GrandPrizeSlotKind::Triple)) {
            slots.push_back({.kind = GrandPrizeSlotKind::Triple, .tripleAmount = reward.Amount});
        }
    }
    return slots;
}

GrandPrizeDisplayModel BuildGrandPrizeDisplay(const CollectionManager& manager, const SeasonDefinition& season) {
    const int round = manager.PlayerDataSnapshot().currentCompletionRound;
    const CompletionRewards* prize = season.rewards.OfRound(round);
    // A round without a prize shows neither slots nor an early completion offer.
    if (!prize) return {};

    GrandPrizeDisplayModel model{.grandPrizeSlots = BuildOrderedSlots(prize->rewards)};
    const Sprite badge = manager.GetBadgeSprite(prize->badgeId);
    // The badge is offered only while it has a sprite and the player does not have it yet.
    if (badge && !manager.HasCollectedBadge(prize->badgeId)) {
        // Counted after the boosters have been merged, so the badge is centred among the slots
        // that are shown. Four slots give place 2, with two on each side; three also give 2, which
        // puts the badge after the middle one.
        const auto middle = model.grandPrizeSlots.begin() + (Count(model.grandPrizeSlots) + 1) / 2;
        model.grandPrizeSlots.insert(
            middle, {.kind = GrandPrizeSlotKind::Badge, .badgeSprite = badge, .badgeId = prize->badgeId});
    }
    if (const std::optional<TimeSpan> left = manager.EarlyCompleteTimeLeft(round)) {
        // Relies on the manager giving a time only when the season has an early completion reward,
        // as that is read here without a test.
        model.earlyCompleteSlots = BuildOrderedSlots(season.rewards.earlyComplete->rewards);
        // Rounded up, unlike the season's own countdown: with 0.4 seconds left the offer still
        // shows 1, not 0.
        model.earlyCompleteRemainingSeconds = RoundToInt(std::ceil(left->TotalSeconds()));
    }
    return model;
}

Sprite ResolveCurrentRoundBadgeSprite(const CollectionManager& manager, const SeasonDefinition& season) {
    const CompletionRewards* prize = season.rewards.OfRound(manager.PlayerDataSnapshot().currentCompletionRound);
    if (!prize) return {};
    // A round whose prize names no badge borrows the one of round 0, so the season needs a prize
    // for that round.
    return manager.GetBadgeSprite(prize->badgeId.empty() ? season.rewards.OfRound(0)->badgeId : prize->badgeId);
}

TamselRowViewModel BuildTamselRowModel(Sprite badge) {
    ProfileLook look{.username = PlayerData::ProfileUsername.Get()};
    // The saved name goes in first, and what stands in `look` after the handlers have run is what
    // the row shows. An empty name becomes "You".
    ProfileLooks.RunUntilHandled(look);
    return {.avatarId = look.avatarId,
            .frameId = look.frameId,
            .username = look.username.empty() ? "You" : look.username,
            .level = PlayerData::LevelNumber(),
            .badgeSprite = badge};
}

// An opened pack.

void Dress(DrawnCard& card, const SeasonDefinition& season, const CollectionThemeSO& theme) {
    // An id shorter than the album part is used as it is, since substr from 0 stops at the end of
    // the string.
    const AlbumTheme* album = theme.GetAlbumThemeDefinition(card.cardId.substr(0, AlbumIdLength));
    const CollectionCardThemeDefinition* look = album ? album->GetCardDefinition(card.cardId) : nullptr;
    // Without a theme entry the card keeps the values it came with from the opening, and stays in
    // the pack.
    if (!look) return;
    card.isSpecialAlbum = IsSpecialAlbum(season, album->index);
    card.cardName = ResolveCardName(season.FindCard(card.cardId), look);
    card.cardSprite = look->cardIconSprite;
    card.cardIconBackgroundSprite = look->cardBackgroundSprite;
    card.cardNameBackgroundSprite = look->cardHeaderSprite;
}

std::vector<CompletedAlbumModel> BuildCompletedAlbums(const PackOpenResult& result, const SeasonDefinition& season,
                                                      const CollectionThemeSO& theme) {
    std::vector<CompletedAlbumModel> albums;
    for (const int number : result.newlyCompletedAlbumNumbers) {
        const AlbumTheme* album = theme.GetAlbumThemeDefinition(CollectionSystemUtilities::AlbumId(number));
        // An album that the theme does not have is left out, so this list can be shorter than the
        // list of completed numbers.
        if (!album) continue;
        albums.push_back({number, ResolveAlbumName(season, *album), album->albumSprite, album->color,
                          BuildAlbumReward(season, number)});
    }
    return albums;
}

CompletedCollectionModel BuildCompletedCollection(const PackOpenResult& result, const SeasonDefinition& season,
                                                  const CollectionThemeSO& theme) {
    const int round = result.completionRoundAtCompletion;
    // The badge comes from the result and not from the round's prize, so the model names only a
    // badge that this opening granted.
    CompletedCollectionModel model{.badgeId = result.newlyGrantedBadgeId};
    // Round 0 has a header of its own; all other rounds share the second one.
    model.collectionCompletedHeaderSprite =
        round == 0 ? theme.collectionCompletedHeaderSprite : theme.collectionCompletedHeaderSprite2;
    if (const CompletionRewards* prize = season.rewards.OfRound(round)) {
        model.completionRewards = ToRewardModels(prize->rewards);
    }
    // The opening decides whether the early reward was earned. The time left is not looked at
    // again here.
    if (result.earlyCompleteGranted) model.earlyCompleteRewards = ToRewardModels(season.rewards.earlyComplete->rewards);
    return model;
}

// Lets callers pass a null manager. A theme that is not null therefore also proves that there is a
// manager, which the builders below depend on.
const CollectionThemeSO* ActiveThemeOf(Ref<CollectionManager> manager) {
    return manager ? manager->GetActiveTheme() : nullptr;
}

}  // namespace

std::optional<CollectionViewModel> BuildCollectionViewModel(Ref<CollectionManager> manager) {
    const CollectionThemeSO* theme = ActiveThemeOf(manager);
    // The order matters: the theme test guards the call on the manager, and both come before the
    // active season is dereferenced.
    if (!theme || !manager->IsUnlockedAndEnabled()) return std::nullopt;
    const SeasonDefinition& season = *manager->ActiveSeason();
    CollectionViewModel model{.collectionId = std::to_string(season.seasonId),
                              .collectionName = manager->CollectionName(),
                              .remainingSeconds = CalculateRemainingSeconds(*manager),
                              .textMaterial = theme->textMaterial,
                              .themeSprites = BuildThemeSprites(*theme),
                              .albumScrollModels = BuildAlbumScrollModels(*manager, *theme),
                              .grandPrize = BuildGrandPrizeDisplay(*manager, season),
                              .starsPopupModel = BuildStarsPopupModel(manager),
                              .tamselRowModel = BuildTamselRowModel(ResolveCurrentRoundBadgeSprite(*manager, season))};
    // The totals come from the rows, which hold unlocked albums only. Locked albums do not raise
    // the maximum until they open.
    for (const AlbumScrollModel& album : model.albumScrollModels) {
        model.cardProgress += album.progress;
        model.maxCardProgress += album.maxProgress;
    }
    return model;
}

CollectionStarsPopupModel BuildStarsPopupModel(Ref<CollectionManager> manager) {
    if (!manager) return {};
    CollectionStarsPopupModel model{.starCount = manager->PlayerDataSnapshot().SpendableStars()};
    // Chest ids run from 0 without gaps, because the first id that has no definition ends the
    // list. The id stored here is what a claim later sends back to the manager.
    for (int id = 0; const StarChestDefinition* chest = manager->GetStarChestDefinition(id); ++id) {
        // Having exactly the price is enough: 30 stars can claim a chest that costs 30.
        model.starChestModels.push_back(
            {id, chest->requiredStars, model.starCount >= chest->requiredStars, ToRewardModels(chest->rewards)});
    }
    return model;
}

std::optional<BadgeRewardDetailViewModel> BuildBadgeRewardDetailViewModel(Ref<CollectionManager> manager,
                                                                          const std::string& badgeId) {
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    const auto* badge = manager && badges ? badges->GetBadgeEntry(badgeId) : nullptr;
    // A badge without a sprite is treated like an unknown one, as the popup would have nothing to
    // show.
    if (!badge || !badge->sprite) return std::nullopt;
    return BadgeRewardDetailViewModel{.badgeId = badgeId,
                                      .headerSprite = badge->headerSprite,
                                      .badgeSprite = badge->sprite,
                                      .collectionName = manager->CollectionName(),
                                      .rowModel = BuildTamselRowModel(badge->sprite),
                                      .previewPrefab = badge->previewPrefab};
}

std::optional<AlbumDetailPopupModel> BuildAlbumViewModel(Ref<CollectionManager> manager, std::string_view albumId) {
    const CollectionThemeSO* theme = ActiveThemeOf(manager);
    const AlbumTheme* album = theme ? theme->GetAlbumThemeDefinition(albumId) : nullptr;
    if (!album) return std::nullopt;
    const std::vector<const AlbumTheme*> unlocked = GetUnlockedAlbumDefs(*manager, *theme);
    const int place = IndexOf(unlocked, album);
    // Pages are numbered from 1 among the unlocked albums, so the third unlocked album is page 3
    // whatever its index in the theme.
    if (place >= 0) return BuildAlbumViewModelInternal(*manager, *album, place + 1, Count(unlocked));
    // A locked album can still be looked up by id. It is numbered by its own index, against all
    // the albums of the theme.
    return BuildAlbumViewModelInternal(*manager, *album, album->index, Count(theme->albumThemeDefinitions));
}

std::optional<AlbumDetailPopupModel> BuildAlbumViewModel(Ref<CollectionManager> manager, int index) {
    const CollectionThemeSO* theme = ActiveThemeOf(manager);
    if (!theme) return std::nullopt;
    const std::vector<const AlbumTheme*> unlocked = GetUnlockedAlbumDefs(*manager, *theme);
    if (unlocked.empty()) return std::nullopt;
    const int pages = Count(unlocked);
    // Paging wraps round at both ends: of 5 pages, index 0 leads to page 5 and index 6 to page 1.
    // The list must not be empty, which the test above ensures.
    const int page = index < 1 ? pages : index > pages ? 1 : index;
    return BuildAlbumViewModelInternal(*manager, *unlocked[page - 1], page, pages);
}

std::optional<OpenedCardPackViewModel> BuildOpenedPackModel(Ref<CollectionManager> manager, const std::string& packId) {
    const CollectionThemeSO* theme = ActiveThemeOf(manager);
    // Has to come before the pack is opened, so that no pack is used up when there is no model to
    // show for it.
    if (!theme || !manager->IsUnlockedAndEnabled()) return std::nullopt;
    const SeasonDefinition& season = *manager->ActiveSeason();
    OpenedCardPackViewModel model{.packId = packId};
    const PackOpenResult result = manager->OpenInventoryPack(packId);

    // Read after the opening, so that the total reflects what the pack has changed.
    model.totalStarCount = manager->PlayerDataSnapshot().SpendableStars();
    model.drawnCards = result.drawnCards;
    for (DrawnCard& card : model.drawnCards) {
        Dress(card, season, *theme);
        // Only repeats earn stars. A new card of 5 stars with repeats of 3 and 2 earns 5, the sum
        // of the repeats.
        if (!card.isNew) model.earnedStarCount += card.starValue;
    }
    // The key is negated to put the cards with the most stars first.
    SortBy(model.drawnCards, [](const DrawnCard& card) { return -card.starValue; });
    model.completedAlbums = BuildCompletedAlbums(result, season, *theme);
    if (result.collectionJustCompleted) model.completedCollection = BuildCompletedCollection(result, season, *theme);
    return model;
}

}  // namespace vintral::CollectionSystem::CollectionViewModelBuilder

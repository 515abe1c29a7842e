// Setting up a collector's save, the developer's shortcuts, and checking what is held.

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/store/Store.h"
#include "game/collection/CollectionDebug.h"
#include "game/collection/CollectionScreens.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/records/RecordLists.h"
#include "game/foundation/save/PlayerData.h"
#include "playtest/Command.h"

using namespace engine;
using namespace vintral;
using namespace vintral::CollectionSystem;

namespace playtest {
namespace {

/// The shipped season that runs on the default date.
constexpr int DefaultSeasonId = 2;
// The last two digits of a card's id run from 01 to this within an album.
constexpr int CardsPerAlbum = 9;

// Opens the data first, so the save can be read before the game has started.
CollectionPlayerData SavedCollection(Playtest& play) {
    play.OpenData();
    return PlayerData::CollectionPlayerDataJson.Load<CollectionPlayerData>("");
}

void EditSave(Playtest& play, const std::function<void(CollectionPlayerData&)>& edit) {
    // The edit loads the save, changes it and stores it whole, so it belongs before the game runs
    // on that data.
    if (play.IsRunning()) Fail("it goes before start");
    CollectionPlayerData data = SavedCollection(play);
    // A save without a season gets one, with the unlock flow marked as seen. This comes before the
    // edit, so JSON given to `collection` can still set both fields otherwise.
    if (data.currentSeasonId == CollectionPlayerData::NoSeason) {
        data.currentSeasonId = DefaultSeasonId;
        data.hasSeenUnlockFlow = true;
    }
    edit(data);
    PlayerData::CollectionPlayerDataJson.Save(data);
    Store::Commit();
}

/// Words such as 0101, 0101-0809 and 0203x4.
void ReadCards(Args& args, std::vector<CardCountEntry>& cards) {
    while (!args.AtEnd()) {
        // `0203x4` splits into `0203` and `4`, and a word without an x means one copy. A single
        // card is a range whose first and last id are the same.
        const std::vector<std::string> word = Split(args.Word(), 'x');
        const std::vector<int> range = SplitInts(word.front(), '-');
        const std::optional<int> copies = word.size() > 1 ? ParseInt(word.back()) : 1;
        if (range.empty() || !copies) Fail("expected cards, as 0101, 0101-0809 or 0203x4");
        for (int id = range.front(); id <= range.back(); ++id) {
            // A range runs over plain numbers, so the ids between albums are passed over: after
            // 0109 the next card is 0201. Thus 0101-0809 gives 8 albums of 9, which is 72 cards.
            if (id % 100 < 1 || id % 100 > CardsPerAlbum) continue;
            // Sets the count and does not add to it, so for a card named twice the last word wins.
            // The id is padded back to four digits, 101 to `0101`.
            FindOrAddBy(cards, &CardCountEntry::cardId, fmt::format("{:04}", id)).count = *copies;
        }
    }
}

template <class Entry>
int TotalOf(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.count;
    return total;
}

// Made afresh for each command around the running manager, which these shortcuts need, unlike the
// commands that edit the save.
CollectionDebug Debug() {
    if (!CollectionManager::Instance()) Fail("the game scene is not running");
    return CollectionDebug(*CollectionManager::Instance());
}

const Command collection("collection", [](Playtest& play, Args& args) {
    EditSave(play, [&](CollectionPlayerData& data) { ReadJson(Json::Parse(args.Rest()), data); });
});

// Adds to the cards already saved, so `collection owns 0101x2` and then `collection owns 0102`
// leave both.
const Command owns("collection owns", [](Playtest& play, Args& args) {
    EditSave(play, [&](CollectionPlayerData& data) { ReadCards(args, data.ownedCards); });
});

const Command pool("collection pool", [](Playtest& play, Args& args) {
    EditSave(play, [&](CollectionPlayerData& data) { ReadCards(args, data.pool); });
});

const Command addPack("collection add-pack", [](Playtest&, Args& args) { Debug().Debug_AddPack(args.Word()); });
const Command openPack("collection open-pack", [](Playtest&, Args& args) { Debug().Debug_OpenPack(args.Word()); });
const Command completeAlbum("collection complete-album",
                            [](Playtest&, Args&) { Debug().Debug_CompleteAlbumInOrder(); });
const Command advance("collection advance-round", [](Playtest&, Args&) { Debug().Debug_AdvanceCompletionRound(); });

// Changes the screen object itself and not the save, so the collection screens must already exist.
const Command otherStyles("collection other-styles", [](Playtest&, Args&) {
    const Ref<CardPackOpeningScreen> screen = CollectionScreens::Instance()->packOpeningScreen;
    screen->cardRevealAnimStyle = CardPackOpeningScreen::CardRevealAnimStyle::RevealOnTheWay;
    screen->cardClaimAnimStyle = CardPackOpeningScreen::CardClaimAnimStyle::AllAtTheSameTime;
});

const Command expectCollection("expect collection", [](Playtest& play, Args& args) {
    // Compares what is in the save, not what the running manager holds.
    const CollectionPlayerData data = SavedCollection(play);
    // With 0101 held twice and 0102 three times, `cards` is 2 and `copies` is 5.
    const std::map<std::string, int> figures = {
        {"season", data.currentSeasonId},       {"round", data.currentCompletionRound},
        {"cards", Count(data.ownedCards)},      {"copies", TotalOf(data.ownedCards)},
        {"pool", TotalOf(data.pool)},           {"stars", data.SpendableStars()},
        {"packs", TotalOf(data.packInventory)}, {"badges", Count(data.collectedBadges)},
    };
    // Takes pairs of a name and a number, at least one, as in `cards 2 copies 5`, and stops at the
    // first that differs.
    do {
        const auto figure = figures.find(args.Word());
        if (figure == figures.end()) Fail("expected season, round, cards, copies, pool, stars, packs or badges");
        if (figure->second != args.Int()) Fail("{} is {}", figure->first, figure->second);
    } while (!args.AtEnd());
});

}  // namespace
}  // namespace playtest

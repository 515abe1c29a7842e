/*
 * Expands two compact tables, one for each season, into the full theme definitions that the rest
 * of the game looks up. Ids are not written in the tables: an album's number and a card's number
 * both come from their place in the list. Shipped() calls MakeTheme for each season, which calls
 * MakeAlbum for each album, and the finished registry is then kept. Picture names are put together
 * from a season's id or a hue's name, so those strings must match the art.
 */
#include <array>

#include "game/collection/records/CollectionSystemUtilities.h"
#include "game/collection/themes/CollectionThemeSO.h"
#include "game/kit/Skin.h"

namespace vintral::CollectionSystem {
namespace {

/// A colour for which assets/art/collection has a card face, a name plate and a page.
struct Hue {
    // The last part of a picture's name: "blue" leads to "collection/faces/blue",
    // "collection/plates/blue" and "collection/pages/blue". Renaming it here means renaming the
    // pictures too.
    const char* name;
    // Read for albums and seasons, as their felt and the outline of their letters. A card uses
    // only the name of its hue.
    Color color;
};

// Colours taken from the kit follow its palette when that changes, while the pictures of the same
// name do not. The others are fixed here.
constexpr Hue Blue{"blue", kit::Neutral};
constexpr Hue Red{"red", kit::Danger};
constexpr Hue Teal{"teal", Color::Hex(0x22b8b0)};
constexpr Hue Gold{"gold", Color::Hex(0xf7b020)};
constexpr Hue Purple{"purple", kit::Frame};
constexpr Hue Pink{"pink", kit::Accent};
constexpr Hue Green{"green", kit::Go};
constexpr Hue Orange{"orange", kit::Orange};
constexpr Hue Night{"night", Color::Hex(0x4a4ab8)};

struct Card {
    const char* emoji;
    const char* name;
    // Picks the face and the name plate, and is independent of the album's own hue.
    Hue hue;
};

// The size of every album's array. A tenth card in a list does not compile, but a list of eight
// would be filled up with an entry whose name and emoji are null, and a string cannot be made from
// a null name. Changing this number therefore means changing every album in both tables.
constexpr int CardsPerAlbum = 9;

/// The cards run from the commonest to the rarest.
struct Album {
    // Shown to players only. Nothing is looked up by it, so it can be reworded freely, unlike the
    // album's place in its table.
    const char* name;
    const char* emoji;
    Hue hue;
    // The place in this array becomes the card's id, so "Lemon", third in "Orchard", is "03".
    // Swapping two cards swaps their ids, and anything that refers to a card by id then gets the
    // other one's name and picture.
    std::array<Card, CardsPerAlbum> cards;
};

// clang-format off
const std::vector<Album> CountryAlbums = {
    {"Farmyard", "🐑", Pink, {{
        {"🐑", "Sheep", Blue}, {"🐓", "Rooster", Teal}, {"🐖", "Piglet", Green},
        {"🐄", "Cow", Gold}, {"🚜", "Tractor", Purple}, {"🐐", "Goat", Pink},
        {"🐇", "Bunny", Red}, {"🦆", "Duck", Orange}, {"🐎", "Pony", Blue}}}},
    {"Veggie Patch", "🥕", Green, {{
        {"🥕", "Carrot", Teal}, {"🥔", "Potato", Purple}, {"🍅", "Tomato", Gold},
        {"🥬", "Lettuce", Pink}, {"🧅", "Onion", Blue}, {"🌽", "Sweetcorn", Red},
        {"🥦", "Broccoli", Orange}, {"🍆", "Aubergine", Green}, {"🌶️", "Chilli", Teal}}}},
    {"Orchard", "🍎", Orange, {{
        {"🍎", "Apple", Green}, {"🍐", "Pear", Purple}, {"🍋", "Lemon", Blue},
        {"🍒", "Cherries", Teal}, {"🍑", "Peach", Night}, {"🍇", "Grapes", Gold},
        {"🍊", "Tangerine", Blue}, {"🫐", "Blueberries", Orange}, {"🍓", "Strawberry", Green}}}},
    {"Flower Bed", "🌻", Blue, {{
        {"🌱", "Seedling", Orange}, {"🌼", "Daisy", Purple}, {"🌷", "Tulip", Teal},
        {"🐞", "Ladybird", Green}, {"🌻", "Sunflower", Pink}, {"🐌", "Snail", Blue},
        {"🐝", "Honeybee", Red}, {"🌹", "Rose", Gold}, {"🦋", "Butterfly", Pink}}}},
    {"Tea Time", "🫖", Purple, {{
        {"🍞", "Fresh Loaf", Blue}, {"🍪", "Biscuit", Pink}, {"☕", "Hot Cocoa", Teal},
        {"🥐", "Croissant", Purple}, {"🍯", "Honey Pot", Green}, {"🥞", "Pancakes", Red},
        {"🥧", "Apple Pie", Night}, {"🫖", "Teapot", Orange}, {"🍰", "Shortcake", Teal}}}},
    {"Craft Corner", "🧶", Teal, {{
        {"🧵", "Thread", Gold}, {"🧷", "Safety Pin", Red}, {"✂️", "Snips", Blue},
        {"🧦", "Warm Socks", Orange}, {"🧤", "Mittens", Purple}, {"🧣", "Long Scarf", Teal},
        {"🧺", "Basket", Pink}, {"🧶", "Finest Wool", Green}, {"🧸", "Teddy", Blue}}}},
    {"Woodland", "🦊", Green, {{
        {"🍂", "Leaves", Teal}, {"🌰", "Chestnut", Gold}, {"🍄", "Toadstool", Green},
        {"🐿️", "Chipmunk", Blue}, {"🦔", "Hedgehog", Pink}, {"🦡", "Badger", Orange},
        {"🦉", "Owl", Night}, {"🦊", "Fox", Purple}, {"🦌", "Stag", Teal}}}},
    {"Village Fair", "🎡", Red, {{
        {"🎈", "Balloon", Blue}, {"🍿", "Popcorn", Purple}, {"🎟️", "Ticket", Teal},
        {"🍭", "Lollipop", Gold}, {"🪁", "Kite", Green}, {"🎻", "Fiddle", Pink},
        {"🎪", "Big Top", Night}, {"🎠", "Carousel", Orange}, {"🎡", "Big Wheel", Blue}}}},
    {"Fairy Tales", "🦄", Night, {{
        {"📖", "Storybook", Red}, {"🐸", "Frog Prince", Purple}, {"🗝️", "Secret Key", Gold},
        {"🪄", "Wand", Pink}, {"🔮", "Crystal Ball", Teal}, {"👑", "Crown", Night},
        {"🏰", "Castle", Green}, {"🐉", "Dragon", Orange}, {"🦄", "Unicorn", Blue}}}},
};

// Numbering starts again at 1 in each table, so "Packing Up" here and "Farmyard" in the other are
// both album 1. An album's number or id means something only together with its theme. A new album
// belongs at the end, since one put in the middle renumbers all that follow.
const std::vector<Album> VoyageAlbums = {
    {"Packing Up", "🧳", Teal, {{
        {"🎒", "Backpack", Blue}, {"👒", "Sun Hat", Pink}, {"🕶️", "Shades", Gold},
        {"🥾", "Boots", Green}, {"🗺️", "Map", Red}, {"📷", "Camera", Orange},
        {"🔦", "Torch", Purple}, {"🧭", "Compass", Teal}, {"🧳", "Suitcase", Pink}}}},
    {"On the Move", "🚂", Orange, {{
        {"🚲", "Bicycle", Gold}, {"🛵", "Scooter", Teal}, {"🚌", "Bus", Purple},
        {"🚕", "Taxi", Blue}, {"🚋", "Tram", Pink}, {"⛵", "Sailboat", Green},
        {"🚁", "Helicopter", Night}, {"🚂", "Steam Train", Orange}, {"✈️", "Aeroplane", Red}}}},
    {"Seaside", "🏖️", Blue, {{
        {"🐚", "Seashell", Pink}, {"🩴", "Flip-Flop", Gold}, {"🍦", "Ice Cream", Purple},
        {"🦀", "Crab", Teal}, {"⛱️", "Parasol", Green}, {"🥥", "Coconut", Orange},
        {"⚓", "Anchor", Red}, {"🌴", "Palm Tree", Pink}, {"🏝️", "Island", Gold}}}},
    {"Street Food", "🍜", Red, {{
        {"🥨", "Pretzel", Blue}, {"🍕", "Pizza", Green}, {"🌮", "Taco", Purple},
        {"🥟", "Dumpling", Red}, {"🧇", "Waffle", Teal}, {"🍜", "Noodles", Night},
        {"🍩", "Doughnut", Pink}, {"🥘", "Paella", Blue}, {"🍣", "Sushi", Gold}}}},
    {"Safari", "🦁", Gold, {{
        {"🦓", "Zebra", Orange}, {"🐪", "Camel", Blue}, {"🦩", "Flamingo", Teal},
        {"🦛", "Hippo", Pink}, {"🦒", "Giraffe", Green}, {"🦏", "Rhino", Gold},
        {"🐘", "Elephant", Red}, {"🐆", "Leopard", Purple}, {"🦁", "Lion", Blue}}}},
    {"Coral Reef", "🐠", Purple, {{
        {"🐟", "Sardine", Orange}, {"🦐", "Shrimp", Teal}, {"🐡", "Pufferfish", Blue},
        {"🐠", "Reef Fish", Purple}, {"🤿", "Snorkel", Gold}, {"🐢", "Turtle", Pink},
        {"🐙", "Octopus", Green}, {"🐬", "Dolphin", Night}, {"🐳", "Whale", Red}}}},
    {"Rainforest", "🦜", Green, {{
        {"🍌", "Banana", Purple}, {"🍍", "Pineapple", Blue}, {"🌺", "Hibiscus", Teal},
        {"🦎", "Gecko", Orange}, {"🐒", "Monkey", Green}, {"🐊", "Crocodile", Pink},
        {"🦥", "Sloth", Red}, {"🦜", "Parrot", Gold}, {"🐅", "Tiger", Night}}}},
    {"Snowy Peaks", "🏔️", Pink, {{
        {"❄️", "Snowflake", Night}, {"🌲", "Pine", Gold}, {"🛷", "Sledge", Teal},
        {"⛸️", "Skates", Pink}, {"⛄", "Snowman", Blue}, {"🎿", "Skis", Orange},
        {"🚠", "Cable Car", Purple}, {"🐧", "Penguin", Green}, {"🏔️", "Summit", Red}}}},
    {"Outer Space", "🚀", Night, {{
        {"🔭", "Telescope", Orange}, {"🌙", "Moon", Night}, {"🌍", "Home", Purple},
        {"🛰️", "Satellite", Pink}, {"☄️", "Comet", Red}, {"🪐", "Saturn", Blue},
        {"👽", "Visitor", Green}, {"🛸", "Saucer", Gold}, {"🚀", "Rocket", Teal}}}},
};
// clang-format on

Sprite Art(std::string_view prefix, std::string_view name) {
    // The prefix brings its own slash, so Art("voyage/", "title") gives "collection/voyage/title".
    return Sprite::Named(fmt::format("collection/{}{}", prefix, name));
}

// Derives the outline from the hue, so that lettering and felt stay matched when a colour is
// changed.
TextStyle Lettering(Hue hue) {
    return TextStyle::Outlined(kit::Shade(hue.color, 0.52f));
}

// Expects numbers that start at 1. The cards keep the order of the table, which runs from the
// commonest to the rarest.
CollectionAlbumThemeDefinitionSO MakeAlbum(int number, const Album& album) {
    std::vector<CollectionCardThemeDefinition> cards;
    cards.reserve(album.cards.size());
    for (const Card& card : album.cards) {
        // The count is taken before this card is added, so the first one sees 0 and becomes "01",
        // and the ninth sees 8 and becomes "09". The zero in front matters:
        // CollectionAlbumThemeDefinitionSO::GetCardDefinition compares the text, and "1" would not
        // match "01".
        cards.push_back({.cardId = fmt::format("{:02}", Count(cards) + 1),
                         .cardName = card.name,
                         .cardIconSprite = Sprite::Emoji(card.emoji),
                         .cardBackgroundSprite = Art("faces/", card.hue.name),
                         .cardHeaderSprite = Art("plates/", card.hue.name)});
    }
    // Index and id are made from the same number, so that a search by either finds the same album.
    // The index is not an offset into the theme's vector: album 1 sits at offset 0. The same emoji
    // serves as both the album's icon and its artwork.
    return {.index = number,
            .albumId = CollectionSystemUtilities::AlbumId(number),
            .albumName = album.name,
            .albumSprite = Sprite::Emoji(album.emoji),
            .albumPopupSprite = Art("pages/", album.hue.name),
            .albumArtworkSprite = Sprite::Emoji(album.emoji),
            .textMaterial = Lettering(album.hue),
            .color = album.hue.color,
            .cardThemeDefinitions = std::move(cards)};
}

// The id does double duty as the theme's key and as the name of its picture folder, so the two
// cannot differ. The season's hue colours only its letters and felt; its pictures come from the
// folder.
CollectionThemeSO MakeTheme(const std::string& id, std::string name, Hue hue, const std::vector<Album>& albums) {
    std::vector<CollectionAlbumThemeDefinitionSO> definitions;
    definitions.reserve(albums.size());
    // As with the cards, the count before adding gives the number, so nine albums get 1 to 9 in
    // table order.
    for (const Album& album : albums) definitions.push_back(MakeAlbum(Count(definitions) + 1, album));
    // Kept in a named string because Art takes views, which need the text to stay alive during
    // each call.
    const std::string folder = id + "/";
    // The chest is shared by all seasons, so a new season's folder needs no picture for it. Each
    // of the other names given to Art here has to exist in that folder.
    return {.themeId = id,
            .themeName = std::move(name),
            .progressChestSprite = Sprite::Named("chest3"),
            .collectionArtworkSprite = Art(folder, "artwork"),
            .collectionArtworkMarginSprite = Art(folder, "artwork_margins"),
            .collectionHeaderSprite = Art(folder, "header"),
            .collectionCompletedHeaderSprite = Art(folder, "completed_silver"),
            .collectionCompletedHeaderSprite2 = Art(folder, "completed_gold"),
            .collectionTitleBGSprite = Art(folder, "title"),
            .scrollBackTileSprite = Art(folder, "scroll_back"),
            .scrollFrontTileSprite = Art(folder, "scroll_front"),
            .scrollLineSprite = Art(folder, "scroll_line"),
            .albumWidgetProgressBarSprite = Art(folder, "trough"),
            .startedPopup = Art(folder, "started"),
            .endedPopup = Art(folder, "ended"),
            .roundCompletionPopup = Art(folder, "round"),
            .textMaterial = Lettering(hue),
            .color = hue.color,
            .albumThemeDefinitions = std::move(definitions)};
}

}  // namespace

// Builds the registry on the first call and returns the same object from then on. The language
// makes that first call safe from several threads at once.
const CollectionThemeRegistrySO& CollectionThemeRegistrySO::Shipped() {
    // The tables are filled during static initialisation, so the first call has to come after it;
    // a call from another file's static initialiser could run before they exist. A new season
    // needs its table, an entry here with a unique id, and a folder of pictures named after that
    // id.
    static const CollectionThemeRegistrySO shipped{{
        MakeTheme("voyage", "World Tour", Blue, VoyageAlbums),
        MakeTheme("country", "Country Life", Purple, CountryAlbums),
    }};
    return shipped;
}

}  // namespace vintral::CollectionSystem

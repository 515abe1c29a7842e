/*
 * Builds a sample album page: a ribbon, a panel with a progress bar, and a grid with one card for
 * each entry of Farmyard. AddCard draws an entry in one of two looks, depending on whether it has
 * a colour.
 */
#include "game/kit/Kit.h"
#include "playtest/gallery/Gallery.h"

namespace vintral::gallery {
namespace {

struct Animal {
    const char* name;
    const char* picture;
    int stars;
    // The card's colour if the animal is owned; empty if it is still missing, which gives a "?"
    // card with faded name and stars.
    std::optional<Color> owned;
};

const Animal Farmyard[] = {
    {"Sheep", "🐑", 1, kit::Neutral},
    {"Rooster", "🐓", 1, kit::Danger},
    {"Piglet", "🐖", 2},
    {"Cow", "🐄", 2, kit::Reward},
    {"Tractor", "🚜", 3},
    {"Sunflower", "🌻", 3, kit::Accent},
    {"Bunny", "🐇", 4, kit::Go},
    {"Duck", "🦆", 4, kit::Orange},
    {"Pony", "🐎", 5},
};

constexpr Vec2 CardSize{284, 400};

void AddCard(NodeArg grid, const Animal& animal) {
    const kit::Widget card = animal.owned ? kit::Card(grid, CardSize, *animal.owned) : kit::EmptyCard(grid, CardSize);
    if (animal.owned) {
        kit::Icon(kit::Disc(card, 216).At(0, 34), animal.picture, 184);
    } else {
        kit::Label(card, "?", 150).Colored(kit::Stitch).At(0, 34);
    }
    const kit::Widget name = kit::Label(card, animal.name, 48).At(ui::Bottom, {0, 66});
    if (!animal.owned) name.Colored(kit::FadedInk);

    // The negative gap lets the stars overlap, so that five still fit: 5 * 62 - 4 * 10 = 270 of
    // the card's 284.
    const kit::Widget stars = kit::Row(card, -10).At(ui::Top);
    for (int i = 0; i < animal.stars; ++i) kit::Icon(stars, "star", 62).Alpha(animal.owned ? 1 : 0.45f);
}

}  // namespace

void BuildAlbum() {
    const kit::Widget page = kit::Background(kit::LayerRoot(kit::Layer::Pages), kit::Accent);
    kit::Ribbon(page, "Farmyard", kit::Frame, {820, 190}).At(ui::Top, {0, -230});

    const kit::Widget panel = kit::Panel(page, {1100, 1900}, kit::Neutral).At(0, -116);
    const kit::Widget bar = kit::ProgressBar(panel, {720, 72}).At(ui::Top, {-50, -160});
    // Fixed numbers that must follow Farmyard, where six of nine entries have a colour. The 6.0f
    // keeps this from being an integer division, which would give 0.
    Ref<ui::Slider>(bar)->SetValue(6.0f / 9);
    Ref<ui::Text>(bar)->SetText("6/9");
    kit::Icon(bar, "gift", 160).At(ui::Right, {50, 10});

    const kit::Widget grid = kit::Grid(panel, 3, CardSize, {36, 100}).At(0, -80);
    for (const Animal& animal : Farmyard) AddCard(grid, animal);
}

}  // namespace vintral::gallery

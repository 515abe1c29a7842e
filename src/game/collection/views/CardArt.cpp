/*
 * Builds cards from named parts and picks their frame, back and star pictures by album kind and
 * star value. Face and MissingFace leave the changing parts empty, for the caller to find by name
 * and fill.
 */
#include "game/collection/views/CardArt.h"

#include "engine/ui/Effects.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem::CardArt {
namespace {

constexpr int MostStars = 5;
constexpr float Lip = 12;

// The special finish wins over the stars: five stars give "gold" in an ordinary album but
// "special" in a special one.
const char* Finish(bool isSpecialAlbum, int starValue) {
    if (isSpecialAlbum) return "special";
    return IsGold(isSpecialAlbum, starValue) ? "gold" : "standard";
}

kit::Widget Part(NodeArg card, std::string name, Vec2 size) {
    return kit::Icon(card, {}, 0).Size(size).Named(std::move(name));
}

kit::Widget Name(NodeArg card) {
    const kit::Widget name = kit::Label(card, {}, 46).Named("name").Size({228, 64}).At(ui::Bottom, {0, 60});
    // Without wrapping, a long name stays on one line of the plate.
    name->Get<ui::Text>()->SetWrap(false);
    return name;
}

void AddStars(NodeArg card) {
    Part(card, "stars", {Size.x, 80}).At(ui::Top, {0, -2});
}

}  // namespace

bool IsGold(bool isSpecialAlbum, int starValue) {
    return !isSpecialAlbum && starValue >= MostStars;
}

Sprite ResolveFrameSprite(bool isSpecialAlbum, int starValue) {
    return Sprite::Named(fmt::format("cards/frame_{}", Finish(isSpecialAlbum, starValue)));
}

Sprite ResolveBackFaceSprite(bool isSpecialAlbum, int starValue) {
    return Sprite::Named(fmt::format("cards/back_{}", Finish(isSpecialAlbum, starValue)));
}

Sprite ResolveStarSprite(int starValue, bool isCollected) {
    // Values outside 1 to 5 borrow the nearest picture: 0 shows one star and 7 shows five.
    const int stars = std::clamp(starValue, 1, MostStars);
    return Sprite::Named(fmt::format("cards/stars{}{}", stars, isCollected ? "" : "_missing"));
}

kit::Widget Shaded(kit::Widget picture) {
    ui::Glow& shade = picture->Add<ui::Glow>();
    shade.color = kit::Dimming.WithAlpha(0.7f);
    shade.radius = 6;
    return picture;
}

kit::Widget Sheet(NodeArg parent, std::string name) {
    // The height is 400 + 12 = 412, and moving the middle down by 6 keeps the top edges level, so
    // all 12 hang below.
    return Part(parent, std::move(name), {Size.x, Size.y + Lip}).At(0, -Lip / 2);
}

// The order of the parts is their stacking: the frame covers the edges of the background and
// header, and the stars and tag come after it.
kit::Widget Face(NodeArg parent) {
    const kit::Widget face = kit::Box(parent, Size, "face");
    Part(face, "background", {264, 380});
    Shaded(Part(face, "picture", {176, 176}).At(0, 34));
    Part(face, "header", {244, 72}).At(ui::Bottom, {0, 58});
    Name(face).Outlined();
    Sheet(face, "frame");
    AddStars(face);
    kit::Tag(face, "New", kit::Danger, {128, 62}).Named("newTag").At(ui::TopRight, {-52, -78}).Turned(-12);
    return face;
}

kit::Widget MissingFace(NodeArg parent) {
    const kit::Widget face = kit::EmptyCard(parent, Size);
    kit::Label(face, "?", 150).Colored(kit::Stitch).At(0, 34);
    Name(face).Colored(kit::FadedInk);
    AddStars(face);
    return face;
}

}  // namespace vintral::CollectionSystem::CardArt

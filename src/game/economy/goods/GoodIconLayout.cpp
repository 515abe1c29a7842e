/*
 * Builds the node tree of a good's icon: a picture with its animation component, a clock for some
 * timed goods, and a label. AddPicture chooses the builder by type, and each builder hands the
 * pieces it creates to the component that will move them. GetGoodIconGameObject later finds that
 * component and the label by searching the children, then switches the loop on or off and writes
 * the amount.
 */
#include "game/economy/goods/GoodIconLayout.h"

#include "engine/ui/Effects.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/kit/Kit.h"
#include "game/menus/effects/IconAnimations.h"

namespace vintral {
namespace {

using GoodPrefabManagerSO::IconSize;

constexpr float PictureSize = 240;

/// For the pictures that have no moving parts.
void AddPulsing(kit::Widget picture, const std::string& art, float pulseScale = 1.05f) {
    auto& loop = picture->Add<AnimateLife>();
    loop.lifeIcon = kit::Icon(picture, art, PictureSize);
    loop.pulseScale = pulseScale;
}

void AddScissors(kit::Widget picture) {
    auto& loop = picture->Add<AnimateScissors>();
    loop.left = kit::Icon(picture, "scissors_left", PictureSize);
    loop.right = kit::Icon(picture, "scissors_right", PictureSize);
}

void AddBobbinsUp(kit::Widget picture) {
    auto& loop = picture->Add<AnimateBobbinsUp>();
    loop.icon = kit::Icon(kit::Group(picture).Fill({0, 40, 0, -20}), "bobbins", PictureSize * 1.05f);
    // The group's scale multiplies the arrow's size: 240 * 0.9 = 216, shown at 0.55 of that, or
    // about 119.
    const kit::Widget arrowTrack = kit::Group(picture).Scaled(0.55f);
    loop.arrow = kit::Icon(arrowTrack, "arrow_up", PictureSize * 0.9f).At(0, AnimateBobbinsUp::ArrowRestY);
}

void AddShuffle(kit::Widget picture) {
    auto& loop = picture->Add<AnimateShuffle>();
    // The turn sits on a group around each needle, leaving the needle's own rotation free; the two
    // groups mirror each other at 18 and -18 degrees.
    loop.needle1 = kit::Icon(kit::Group(picture).Turned(18), "needle", PictureSize * 1.1f);
    loop.needle2 = kit::Icon(kit::Group(picture).Turned(-18), "needle", PictureSize * 1.1f);
    loop.icon = kit::Icon(picture, "shuffle", PictureSize * 0.85f).At(0, -16);
}

void AddPicture(kit::Widget picture, GoodType type) {
    switch (type) {
        case GoodType::NoAds:
            picture->Add<AnimateNoAds>().noAdsIcon = kit::Icon(picture, "no_ads", PictureSize);
            return;
        case GoodType::Scissors:
        // The free variants share the plain booster's picture and differ by the clock that
        // BuildGoodIcon adds.
        case GoodType::FreeScissors: return AddScissors(picture);
        case GoodType::BobbinsUp:
        case GoodType::FreeBobbinsUp: return AddBobbinsUp(picture);
        case GoodType::Shuffle:
        case GoodType::FreeShuffle: return AddShuffle(picture);
        case GoodType::Hr: return AddPulsing(picture, "heart_infinite", 1.1f);
        case GoodType::DoubleReward: return AddPulsing(picture, "double_reward");
        default:
            // Art names count from one while the enum value is used as it is, so a coin type of
            // value 2 shows "coin3".
            if (IsCoin(type)) return AddPulsing(picture, fmt::format("coin{}", static_cast<int>(type) + 1));
            // Whatever is left is taken for a card pack, whose id doubles as its art name. A new
            // good that is not a pack needs its own case above.
            return AddPulsing(picture.Scaled(1.1f), GoodTypePackMapping::ToPackId(type));
    }
}

}  // namespace

Node& BuildGoodIcon(GoodType type) {
    const kit::Widget icon(ui::RectOf(Node::Create("goodIcon")).SetSize(Vec2(IconSize)));
    const kit::Widget picture = kit::Box(icon, Vec2(PictureSize), "picture").At(0, 20);
    picture->Add<ui::Glow>().SetEnabled(false);
    AddPicture(picture, type);
    // Depends on the order of GoodType: a timed good declared before FreeScissors gets no clock.
    if (IsTimed(type) && type >= GoodType::FreeScissors) kit::Icon(icon, "clock", 104).At(96, 0);

    // "No Ads" is final, because the amount is never written for that good; the others start
    // empty.
    const kit::Widget label = kit::Label(icon, type == GoodType::NoAds ? "No Ads" : "", 80);
    label.Size({IconSize, 100}).At(ui::Bottom, {0, 34}).Outlined(kit::Ink);
    label->Get<ui::Text>()->SetWrap(false);
    return icon;
}

}  // namespace vintral

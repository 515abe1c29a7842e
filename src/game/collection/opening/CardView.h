#pragma once

#include "game/collection/records/PackOpenResult.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Particles;
}

namespace vintral::CollectionSystem {

class CardFlipper;
class CardSlammer;

/// One card out of a pack. Claimed, a spare one bursts into stars that fly to the star counter.
class CardView final : public Component {
public:
    static constexpr Vec2 Size{321, 452};

    /// Its glow lies on `glows`, under all the cards, and its sparkles on `sparkles`, over them.
    static Ref<CardView> Build(Node& parent, Node& glows, Node& sparkles);

    /// Leaves it face down and unseen.
    void InitUsing(const DrawnCard& model, Ref<Node> starContainer);
    bool IsNew() const { return _model.isNew; }
    Ref<ui::CanvasGroup> GetCg() const { return cg; }
    void Reveal();
    /// Ends all motion, and shows it face up in that slot.
    void SnapToRevealed(Node& parent);
    /// Calls back just before the card is destroyed.
    void Claim(Ref<Node> starTarget, Action onComplete);

    float starScatterRadius = 80;

private:
    void Celebrate();
    void AnimateStarsTo(Ref<Node> starTarget, Action onComplete);
    Tween FlyStar(int index, Vec3 to);

    Ref<Node> newTag;
    Ref<Node> newGlow;
    Ref<ui::Particles> sparkles;
    Ref<ui::Text> nameText;
    Ref<ui::Image> icon;
    Ref<ui::Image> iconBg;
    Ref<ui::Image> nameBg;
    Ref<ui::Image> backFace;
    Ref<ui::Image> cardFrameImage;
    Ref<ui::Image> collectedStarImage;
    Ref<ui::CanvasGroup> cg;
    Ref<CardFlipper> cardFlipper;
    Ref<CardSlammer> cardSlammer;
    DrawnCard _model;
    Ref<Node> _starContainer;
    int _starsInFlight = 0;
};

}  // namespace vintral::CollectionSystem

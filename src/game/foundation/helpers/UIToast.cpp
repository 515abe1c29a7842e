/*
 * Builds a toast on a canvas, animates it and destroys its node when the animation completes. Show
 * does this for each call with a context, while ShowIfIdle first looks in BusyContexts for a
 * sequence of the same context that is still active. Settings passes a screen's own values on to
 * ShowIfIdle.
 */
#include "game/foundation/helpers/UIToast.h"

#include "game/kit/Kit.h"

namespace vintral::UIToast {
namespace {

constexpr Vec2 Size{800, 100};
constexpr Vec2 PlateMargin{60, 70};
constexpr float FallbackCanvasHeight = 1920;

Static<std::unordered_map<Ref<Node>, Tween>> BusyContexts;

// Prefers the closest canvas above the context, then the first enabled one found in the scenes,
// and creates one only when there is neither, so a toast has a canvas to sit on even if the
// context's own is switched off.
Node& CanvasFor(const Node& context) {
    const Ref<ui::Canvas> nearest = context.GetInParents<ui::Canvas>();
    if (nearest && nearest->IsActiveAndEnabled()) return nearest->node;
    for (const Ref<ui::Canvas>& canvas : Scenes::FindAll<ui::Canvas>()) {
        if (canvas->IsEnabled()) return canvas->node;
    }
    return Node::Create("UIToast_Canvas").Add<ui::Canvas>(0, FallbackCanvasHeight).node;
}

}  // namespace

std::optional<Handle> Show(Ref<Node> context, std::string message, const Config& config) {
    if (!context) {
        Log::Warning("[UIToast] Context is null.");
        return std::nullopt;
    }
    const kit::Widget toast = kit::Box(CanvasFor(*context), Size, config.Name).At(ui::Center, config.StartOffset);
    kit::Plate(toast, Size + PlateMargin, kit::Dimming.WithAlpha(0.85f), 56);
    kit::LiftTo(kit::Layer::Toasts, toast);
    // A size under the kit's smallest, as the default's 34, letters at the smallest.
    const float fontSize = std::max(static_cast<float>(config.FontSize), kit::SmallestSize);
    const Ref<ui::Text> text =
        kit::Label(toast, std::move(message), fontSize).Fill().Outlined(kit::Dimming).Blocking(config.RaycastTarget);
    text->color = config.TextColor;
    text->style.outline = config.OutlineWidth;
    const Ref<ui::CanvasGroup> group = toast;
    group->alpha = 0;
    group->blocksInput = false;

    // The rise runs alongside the fade-in, and the fade-out waits for the longer of the two. With
    // the default times the toast is opaque at 0.2 s, stops rising at 1 s and is gone at 1.4 s.
    const Sequence sequence =
        tween::Sequence(group->node)
            .Append(tween::Fade(group, 1, config.FadeIn))
            .Join(tween::AnchoredY(group, config.Rise, config.RiseDuration).Relative().Eased(Ease::OutCubic))
            .Append(tween::Fade(group, 0, config.FadeOut));
    sequence.OnComplete([group] { group->node.Destroy(); });
    return Handle{group->node, sequence};
}

std::optional<Handle> ShowIfIdle(Ref<Node> context, std::string message, const Config& config) {
    // Entries of ended toasts are dropped first; otherwise a context that had shown one toast
    // would count as busy from then on.
    std::erase_if(*BusyContexts, [](const auto& entry) { return !entry.second.IsActive(); });
    if (BusyContexts->contains(context)) return std::nullopt;
    std::optional<Handle> handle = Show(context, std::move(message), config);
    // Only a toast that was really shown marks its context, so a null context leaves no entry.
    if (handle) BusyContexts->emplace(context, handle->Sequence);
    return handle;
}

void Settings::ShowToastIfIdle(Ref<Node> context, std::string message) const {
    ShowIfIdle(std::move(context), std::move(message),
               {.StartOffset = toastStartOffset,
                .Rise = toastRise,
                .FadeIn = toastFadeIn,
                .RiseDuration = toastRiseDuration,
                .FadeOut = toastFadeOut,
                .FontSize = toastFontSize,
                .TextColor = colors::White});
}

}  // namespace vintral::UIToast

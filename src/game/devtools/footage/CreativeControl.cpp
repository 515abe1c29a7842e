/*
 * Builds the pieces that the footage panels share, and turns slider positions into values. A
 * slider works in 0..1; CreativeControl maps that onto a range, and CreativeSetting adds the cut
 * to whole numbers and the choice of int or float storage. Starting a control with a setting runs
 * its whole chain at once and again on each move: apply the value, show it, store it, flush. A
 * panel may start the same control repeatedly, as each start replaces the owner's earlier handler.
 */
#include "game/devtools/footage/CreativeControl.h"

#include <cmath>

#include "engine/store/Store.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float LabelHeight = 52;
constexpr float TrackHeight = 40;
/// Taller than the track, so that a finger finds it.
constexpr float SliderHeight = CreativeControl::Height - LabelHeight;
constexpr float HandleSize = 80;
// Less the side insets of 60 each, this leaves the 960 of CreativeRowWidth, so the three numbers
// have to change together.
constexpr float PanelWidth = 1080;
/// Below the level's top bar, and ending above the board.
constexpr float PanelTop = -300;
constexpr float RibbonHeight = 116;
constexpr float ButtonHeight = 112;
constexpr float SwitchScale = 0.8f;

}  // namespace

CreativeControl CreativeControl::Build(NodeArg parent, std::string name, float width) {
    // The suffixed name is built here, before the name itself is moved into the slider's box
    // below.
    const kit::Widget column = kit::Column(parent, 0).Named(name + "Control");
    CreativeControl control;
    control.text =
        kit::Label(column, {}, kit::CaptionSize).Colored(kit::Ink).Size({width, LabelHeight}).Align(ui::Left);
    control.text->SetWrap(false);

    const kit::Widget area = kit::Box(column, {width, SliderHeight}, std::move(name));
    // The track is shorter by one handle, so that half a handle can stand out at each end: a width
    // of 460 gives a track of 380.
    const kit::Widget bar = kit::ProgressBar(area, {width - HandleSize, TrackHeight}, kit::Neutral);
    const Ref<ui::Slider> slider = bar;
    const kit::Widget handle = kit::Group(bar, "handle").Size(Vec2(HandleSize));
    kit::Disc(handle, HandleSize, kit::Paper).Named("knob");
    kit::Disc(handle, HandleSize * 0.45f, kit::Neutral).Named("dot");
    slider->handle = handle;
    slider->interactable = true;
    control.scrollbar = slider;
    return control;
}

CreativePanel::CreativePanel(NodeArg overlay, std::string name, std::string title, float height, bool scrolls) {
    const Vec2 size{PanelWidth, height};
    const kit::Widget panel = kit::Group(overlay, std::move(name)).Size(size).Pivot(ui::Top).At(ui::Top, {0, PanelTop});
    kit::Panel(panel, size).Fill();
    const ui::Insets insets{60, RibbonHeight, 60, 50};
    // Without scrolling, the column hangs from the top of a group that fills the insets, so a
    // short list starts under the ribbon.
    rows = scrolls ? kit::ScrollColumn(panel, insets, 22)
                   : kit::Column(kit::Group(panel, "rows").Fill(insets), 22).Pivot(ui::Top).At(ui::Top);
    // Raised by a third of its height, about 39, so that it stands out over the panel's upper
    // edge.
    kit::Ribbon(panel, std::move(title), kit::Accent, {620, RibbonHeight}).At(ui::Top, {0, RibbonHeight / 3});
    panel->SetActive(false);
    frame = panel;
}

kit::Widget CreativeButton(NodeArg parent, std::string name, std::string caption, Color color, float width) {
    return kit::Button(parent, std::move(name), std::move(caption), color, {width, ButtonHeight});
}

kit::Widget CreativeSwitch(NodeArg parent, std::string name, std::string label, float width) {
    const kit::Widget box = kit::Box(parent, {width, ButtonHeight}, name + "Row");
    // 220 * 0.8 = 176. The label ends 12 before the toggle, and the toggle sits half its width in
    // from the right edge.
    const float toggleWidth = 220 * SwitchScale;
    const Ref<ui::Text> text = kit::Label(box, std::move(label), kit::CaptionSize)
                                   .Colored(kit::Ink)
                                   .Align(ui::Left)
                                   .Fill({0, 0, toggleWidth + 12, 0});
    text->SetWrap(false);
    return kit::Toggle(box, std::move(name)).Scaled(SwitchScale).At(ui::Right, {-toggleWidth / 2, 0});
}

// Halfway through -3..10 is -3 + 0.5 * 13 = 3.5.
float CreativeControl::ValueAt(float position, float lo, float hi) {
    return lo + std::clamp(position, 0.0f, 1.0f) * (hi - lo);
}

// Undoes ValueAt inside the range: 0 in -3..10 is 3 / 13, about 0.23. The two bounds must differ,
// as their difference is the divisor.
float CreativeControl::PositionOf(float value, float lo, float hi) {
    return std::clamp((value - lo) / (hi - lo), 0.0f, 1.0f);
}

void CreativeControl::Start(float position, Owner owner, std::function<void(float)> handler) const {
    // A second start by the same owner would otherwise leave two handlers, and each move would run
    // both.
    scrollbar->onChanged.Unsubscribe(owner);
    scrollbar->SetValueSilently(position);
    scrollbar->onChanged.Subscribe(owner, handler);
    // Silent setting and late subscription mean that nothing has run yet, so the handler is called
    // by hand, once, with the position the slider holds.
    handler(scrollbar->Value());
}

void CreativeControl::Start(float position, const CreativeSetting& setting, Owner owner,
                            std::function<void(float)> apply) const {
    // The setting is copied, but its key and label are views: their text must outlive the slider,
    // as string literals do. Since the handler also runs at the start, starting a control stores
    // its value even if nobody moves it.
    Start(position, owner, [setting, apply = std::move(apply), label = text](float at) {
        const float value = setting.ValueAt(at);
        apply(value);
        label->SetText(fmt::format(fmt::runtime(setting.label), value));
        setting.Store(value);
        FlushCreativeValue();
    });
}

float CreativeSetting::Stored(float unset) const {
    if (isWhole) return static_cast<float>(Prefs::GetInt(key, static_cast<int>(unset)));
    return Prefs::GetFloat(key, unset);
}

void CreativeSetting::Store(float value) const {
    if (isWhole) {
        Prefs::SetInt(key, static_cast<int>(value));
    } else {
        Prefs::SetFloat(key, value);
    }
}

float CreativeSetting::ValueAt(float position) const {
    const float value = CreativeControl::ValueAt(position, lo, hi);
    // The cut goes towards zero: in 0..10, position 0.59 gives 5, and 10 is reached only at the
    // very end.
    return isWhole ? std::trunc(value) : value;
}

float CreativeSetting::PositionOf(float value) const {
    return CreativeControl::PositionOf(value, lo, hi);
}

void FlushCreativeValue() {
    engine::Store::Flush();
}

}  // namespace vintral

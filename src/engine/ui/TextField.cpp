/*
 * Edits one line of text held as whole code points, with a UTF-8 copy kept for callers and for
 * display. OnUpdate feeds the focused field each frame: keys go to Press and typed text to Insert,
 * while clicks arrive through OnPointerClick. Edits end in Changed, which re-encodes the text,
 * redraws and only then raises onChanged. Show places the caret and the selection from the glyphs
 * of the laid-out text. One shared reference names the focused field, so at most one has the
 * keyboard.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Input.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

Static<Ref<TextField>> focused;

/// A line has no room for breaks, tabs or the other control characters.
bool Fits(char32_t character) {
    // Besides the ASCII controls this drops 0x80 to 0x9F and Unicode's line and paragraph
    // separators, U+2028 and U+2029.
    return character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0) && character != 0x2028 &&
           character != 0x2029;
}

// The length in UTF-16: a character beyond U+FFFF needs a surrogate pair, so "a" counts 1 and
// U+1F600 counts 2.
int Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

int Units(std::u32string_view characters) {
    int units = 0;
    for (const char32_t character : characters) units += Units(character);
    return units;
}

/// The characters that fit, in order, until the first that would break the limit of `room` units.
std::u32string Admitted(std::string_view typed, int room) {
    std::u32string admitted;
    for (const char32_t character : Utf8::Decode(typed)) {
        if (!Fits(character)) continue;
        // Stops rather than skips: with room for 1 unit, a 2-unit character also shuts out the
        // letters after it, so the result is never a text with a hole in it.
        if (room < Units(character)) break;
        room -= Units(character);
        admitted += character;
    }
    return admitted;
}

}  // namespace

Ref<TextField> TextField::Focused() {
    return *focused;
}

void TextField::SetText(std::string_view text) {
    std::u32string before = _characters;
    SetTextSilently(text);
    // The silent setter has already encoded and shown the text; Changed compares it with the old
    // characters to decide whether to raise onChanged.
    Changed(std::move(before));
}

void TextField::SetTextSilently(std::string_view text) {
    _characters = Admitted(text, characterLimit > 0 ? characterLimit : INT_MAX);
    _text = Utf8::Encode(_characters);
    _caret = _anchor = int(_characters.size());
    Show();
}

bool TextField::IsFocused() const {
    return focused->Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    // The other field must let go first: once the shared reference points here its Blur would do
    // nothing, and its Input::SetWantsText(false) has to come before the true below.
    if (const Ref<TextField> other = *focused) other->Blur();
    *focused = this;
    Input::SetWantsText(true);
    _blinkStart = Time::Real();
    Show();
}

void TextField::Blur() {
    if (!IsFocused()) return;
    *focused = nullptr;
    Input::SetWantsText(false);
    // Drops the selection where the caret stands. The focus is already cleared, so Show hides the
    // caret and the selection.
    _anchor = _caret;
    Show();
}

void TextField::SetCaret(int caret) {
    _caret = _anchor = std::clamp(caret, 0, int(_characters.size()));
    _blinkStart = Time::Real();
    Show();
}

void TextField::SelectAll() {
    _anchor = 0;
    _caret = int(_characters.size());
    Show();
}

void TextField::Insert(std::string_view typed) {
    std::u32string before = _characters;
    const int start = SelectionStart();
    _characters.erase(start, SelectionEnd() - start);
    // The selection is gone by now, so its units are free for the new text. The limit may have
    // been lowered below the present length: 5 with 8 units left gives -3, which counts as no
    // room.
    const int room = characterLimit > 0 ? characterLimit - Units(_characters) : INT_MAX;
    const std::u32string admitted = Admitted(typed, std::max(room, 0));
    _characters.insert(start, admitted);
    _caret = _anchor = start + int(admitted.size());
    Changed(std::move(before));
}

void TextField::Erase(bool backward) {
    if (!HasSelection()) {
        // With nothing selected, the neighbouring character is selected first and Insert then
        // replaces it with nothing. At either end of the text no character is selected, and
        // Changed finds no difference.
        if (backward && _caret > 0) _anchor = _caret - 1;
        if (!backward && _caret < int(_characters.size())) _anchor = _caret + 1;
    }
    Insert({});
}

void TextField::Press(Input::Key key) {
    const int end = int(_characters.size());
    switch (key) {
        case Input::Key::Backspace: return Erase(true);
        case Input::Key::Delete: return Erase(false);
        // With a selection, an arrow only collapses it to that side. Without one, a step past
        // either end is clamped by SetCaret.
        case Input::Key::Left: return SetCaret(HasSelection() ? SelectionStart() : _caret - 1);
        case Input::Key::Right: return SetCaret(HasSelection() ? SelectionEnd() : _caret + 1);
        case Input::Key::Home: return SetCaret(0);
        case Input::Key::End: return SetCaret(end);
        case Input::Key::SelectAll: return SelectAll();
        case Input::Key::Enter: return Blur();
        case Input::Key::Console: return;
    }
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    Focus();
    // The click is brought into the text's local space, where CaretNear measures. This runs even
    // if the field already had the focus, so a second click moves the caret.
    if (text) SetCaret(CaretNear(text->node.InverseTransformPoint({event.position, 0}).x));
}

void TextField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextField::OnUpdate() {
    if (!IsFocused()) return;
    // A press outside the field's rectangle ends the editing before this frame's keys and typed
    // text are read.
    if (Input::WasPressed() && !RectOf(node).Contains(Vec2(ScreenToCanvas(Input::Position())))) return Blur();
    for (const Input::Key key : Input::PressedKeys()) {
        Press(key);
        // Enter blurs the field, and what else was typed in this frame is then left alone.
        if (!IsFocused()) return;
    }
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    // Visible for the first 0.53 s of each 1.06 s. Edits and caret moves restart the count, so the
    // caret is solid right after them.
    if (caret)
        caret->SetActive(!HasSelection() && std::fmod(Time::Real() - _blinkStart, 2 * BlinkSeconds) < BlinkSeconds);
}

void TextField::Changed(std::u32string before) {
    _blinkStart = Time::Real();
    if (_characters == before) return Show();
    _text = Utf8::Encode(_characters);
    Show();
    onChanged.Raise(_text);
}

void TextField::Show() {
    if (!text) return;
    // Typed angle brackets must show as they are, and the glyphs' character indices must match
    // those of _characters.
    text->SetMarkup(false);
    text->SetText(_text);
    if (placeholder) placeholder->node.SetActive(_characters.empty());
    if (caret) {
        caret->SetActive(IsFocused() && !HasSelection());
        RectOf(caret).SetAnchoredX(CaretX(_caret));
    }
    if (selection) {
        selection->SetActive(IsFocused() && HasSelection());
        const float left = CaretX(SelectionStart());
        const float right = CaretX(SelectionEnd());
        RectTransform& rect = RectOf(selection);
        // The middle and the width of the span: edges at 10 and 50 give x 30 and width 40.
        rect.SetAnchoredX((left + right) / 2);
        rect.SetSize({right - left, rect.Size().y});
    }
}

/// From the text's middle. The layout places letters but not spaces, so a space takes the width of one.
float TextField::CaretX(int caret) const {
    const TextLayout& layout = text->Layout();
    const float space = layout.fontSize * 0.28f;
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The first glyph at or after the caret. In "a b" the glyphs have characters 0 and 2:
        // caret 2 stands one space right of "a", but no further than the left edge of "b". With no
        // glyph before it, the caret steps back from this one over the leading spaces.
        if (glyph.character >= caret) {
            const float left = glyph.position.x - glyph.advance / 2;
            return before ? std::min(left, before->position.x + before->advance / 2 +
                                               float(caret - before->character - 1) * space)
                          : left - float(glyph.character - caret) * space;
        }
        before = &glyph;
    }
    // The caret is past the last glyph, so trailing spaces are added to its right edge.
    if (before) return before->position.x + before->advance / 2 + float(caret - before->character - 1) * space;
    const Rect box = RectOf(text->node).LocalRect();
    // No glyph to measure from, as in an empty text: the alignment tells where the first letter
    // would appear.
    switch (text->Format().align) {
        case TextAlign::Left: return box.min.x - box.Center().x;
        case TextAlign::Right: return box.max.x - box.Center().x;
        default: return 0;
    }
}

int TextField::CaretNear(float x) const {
    const float fromMiddle = x - RectOf(text->node).LocalRect().Center().x;
    int nearest = 0;
    // Tries each caret position, including the one after the last character; on a tie the earlier
    // one stays.
    for (int caret = 1; caret <= int(_characters.size()); ++caret) {
        if (std::abs(CaretX(caret) - fromMiddle) < std::abs(CaretX(nearest) - fromMiddle)) nearest = caret;
    }
    return nearest;
}

}  // namespace engine::ui

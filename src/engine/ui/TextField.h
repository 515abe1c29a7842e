#pragma once

#include <string>

#include "engine/core/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// One line that the player types into. A tap gives it the focus, and with it the keyboard; a tap elsewhere, Enter
/// or being hidden takes it away. It holds any UTF-8 and edits whole characters, so none is ever split.
class TextField final : public Control {
public:
    static constexpr bool Copyable = true;
    /// Half of a blink, in real seconds.
    static constexpr float BlinkSeconds = 0.53f;

    TextField() {
        pressedScale = 1;
        silent = true;
    }

    /// The field that the keyboard types into, if any.
    static Ref<TextField> Focused();

    /// Raised with the new text whenever the player or SetText changes it.
    Event<std::string> onChanged;
    /// Shows the text, without markup. Required.
    Ref<Text> text;
    /// Optional: shown instead while the text is empty.
    Ref<Text> placeholder;
    /// Optional, a child of the text anchored at its middle: it stands at the caret and blinks while focused.
    Ref<Node> caret;
    /// Optional, like the caret: it covers the selected characters.
    Ref<Node> selection;
    /// The longest text in 16-bit units, as other platforms count a length; 0 for none.
    int characterLimit = 0;

    const std::string& GetText() const { return _text; }
    /// Damaged bytes become U+FFFD, line breaks and other control characters are dropped, and the limit is kept;
    /// raises onChanged when this changes the text. The caret goes to the end.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    bool IsFocused() const;
    void Focus();
    void Blur();

    /// In characters from the start.
    int Caret() const { return _caret; }
    void SetCaret(int caret);
    /// The selected characters run between the anchor and the caret.
    int SelectionStart() const { return std::min(_anchor, _caret); }
    int SelectionEnd() const { return std::max(_anchor, _caret); }
    bool HasSelection() const { return _anchor != _caret; }
    void SelectAll();

    /// As if typed at the caret, in place of the selection; what goes beyond the limit is left out.
    void Insert(std::string_view typed);
    /// The selection, or else the character before (backward) or after the caret.
    void Erase(bool backward);
    void Press(Input::Key key);

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;
    void OnUpdate() override;
    void Changed(std::u32string before);
    void Show();
    float CaretX(int caret) const;
    int CaretNear(float x) const;

    std::u32string _characters;
    std::string _text;
    int _caret = 0;
    int _anchor = 0;
    double _blinkStart = 0;
};

}  // namespace engine::ui

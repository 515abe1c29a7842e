#pragma once

#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace vintral {

class KnotHandler;
class KnotsParent;

/// The mark on a block of rows whose colour is hidden.
class QuestionMark final : public Component {
public:
    /// Inactive until opened.
    static Ref<QuestionMark> Build(Node& parent);

    void Init(Ref<KnotHandler> knotHandler) { _knotHandler = knotHandler; }
    /// Shows it over the block that starts at row `index`.
    void Open(int index);
    /// It travels with the first row that it is given.
    void SetKnotsParent(Ref<KnotsParent> knotsParent);
    void Close();
    void RemoveQuestionMark();

private:
    Ref<WorldText> text;
    Ref<KnotHandler> _knotHandler;
    bool notAgain = false;
    bool _isClosed = false;
};

}  // namespace vintral

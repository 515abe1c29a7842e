#pragma once

namespace vintral {

/// A view that waits its turn in the pass's queue of popups.
class IBattlePassView {
public:
    virtual ~IBattlePassView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vintral

#pragma once

#include "game/offers/endless/EndlessStitchRemoteConfig.h"

namespace vintral {

/// A small panel that lists goods by their number and amount, one line each, shown where it is asked to be.
class EndlessStitchInfoPanel final : public Component {
public:
    static Ref<EndlessStitchInfoPanel> Build(Node& parent);

    void SetGoods(const std::vector<EndlessStitchRemoteConfig::Good>& goods);
    /// At `anchor`'s place on the screen.
    void Show(const Node& anchor);
    void Hide();

private:
    Ref<Node> root;
    Ref<Node> list;
    std::function<void(Node& list, std::string text)> itemTemplate;
};

}  // namespace vintral

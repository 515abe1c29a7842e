#pragma once

#include "game/kit/Ui.h"

namespace vintral {

/// One figure of a profile: a picture, what it counts, and the count.
class InGameStatView final : public Component {
public:
    static constexpr float Height = 240;

    static Ref<InGameStatView> Build(Node& parent, std::string name, const char* picture, std::string caption,
                                     float width);

    void Setup(const std::string& value);

private:
    Ref<ui::Text> valueText;
};

}  // namespace vintral

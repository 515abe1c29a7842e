#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral::CollectionSystem {

/// Explains card packs in general.
class PackInfoPopup final : public PopUpBase {
public:
    static Ref<PackInfoPopup> Build(Node& parent);
    static Ref<PackInfoPopup> Instance() { return s_instance; }

private:
    void OnCloseClicked() { Close(); }
    void OnLearnMoreClicked();

    static inline Ref<PackInfoPopup> s_instance;

    std::string learnMoreUrl = "https://en.wikipedia.org/wiki/Booster_pack";
};

}  // namespace vintral::CollectionSystem

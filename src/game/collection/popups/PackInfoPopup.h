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

    /// The operator's page on packs. Without one there is no button for it.
    std::string learnMoreUrl;
};

}  // namespace vintral::CollectionSystem

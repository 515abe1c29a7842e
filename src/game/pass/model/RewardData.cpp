/*
 * Works out a reward's text, picture and chest contents on demand, each with an answer when its
 * source is absent.
 */
#include "game/pass/model/RewardData.h"

#include "engine/core/Strings.h"
#include "game/pass/config/RewardIconCatalog.h"

namespace vintral {

std::string RewardData::QuantityText() const {
    if (quantityFormat.empty()) return "";
    return engine::Format(quantityFormat, quantity);
}

std::string RewardData::Icon() const {
    const RewardIconCatalog* catalog = RewardIconCatalog::Instance();
    return catalog ? catalog->GetIcon(iconId) : RewardIconCatalog::Shipped().GetIcon(iconId);
}

const std::vector<RewardData>& RewardData::Contents() const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<RewardData> none;
    return chestContents ? *chestContents : none;
}

}  // namespace vintral

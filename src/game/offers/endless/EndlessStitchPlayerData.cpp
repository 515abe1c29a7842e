// Until the record has its members, its key starts empty, which reads as a record that was never saved.

#include "game/foundation/save/PlayerData.h"

namespace vintral {

template <>
std::string PlayerData::RecordDefault<EndlessStitchPlayerData>() {
    return {};
}

}  // namespace vintral

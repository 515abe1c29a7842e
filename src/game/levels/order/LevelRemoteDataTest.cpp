/*
 * Writes the overrides as JSON with an indent of 2 and reads them back; a good paste replaces the
 * whole list instead of adding to it.
 */
#include "game/levels/order/LevelRemoteDataTest.h"

#include "engine/host/System.h"
#include "engine/json/Record.h"

namespace vintral {

using namespace engine;

void LevelRemoteDataTest::ExportAsJson() const {
    System::SetClipboard(ToJsonValue(levelRemoteDataList).Dump(2));
}

void LevelRemoteDataTest::ImportFromJson() {
    const auto pasted = TryFromJson<std::vector<LevelRemoteData>>(System::Clipboard());
    if (pasted && !pasted->empty()) levelRemoteDataList = *pasted;
}

}  // namespace vintral

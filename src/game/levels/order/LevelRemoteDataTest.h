#pragma once

#include "game/levels/format/LevelRemoteData.h"

namespace vintral {

/// An operator's tool for writing overrides: passes a list of them through the system clipboard, as JSON.
class LevelRemoteDataTest {
public:
    void ExportAsJson() const;
    /// Keeps the list unless the clipboard holds at least one record.
    void ImportFromJson();

    std::vector<LevelRemoteData> levelRemoteDataList;
};

}  // namespace vintral

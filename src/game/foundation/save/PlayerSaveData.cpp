#include "game/foundation/save/PlayerSaveData.h"

#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/boosters/BoosterKind.h"
#include "game/foundation/save/PlayerData.h"
#include "services/publisher/RemoteStorage.h"

namespace vintral {
namespace {

template <class Visit>
void ForEachMirrored(Visit visit) {
#define SAVED(Type, name, ...) visit(#name, PlayerData::name);
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED
}

auto ValueToMirror(const auto& saved) {
    return saved.Get();
}

/// A booster that has never been used has no key yet. Restored as 0, it would lose the uses that it starts with.
int ValueToMirror(const Saved<int>& saved) {
    for (int id = 0; id < BoosterId::Count; ++id) {
        if (const BoosterKind& kind = BoosterKind::Of(id); kind.uses.key == saved.key) return kind.SavedUses();
    }
    return saved.Get();
}

/// A record that cannot be read, one that lost a byte, stays so in the store until its feature reads it through Load,
/// which takes it back from its copy or the mirror's. Uploaded as it stands, it would replace the mirror's copy: it
/// goes as its copy when that one reads or is blank, or else as the mirror's. An emptied record goes as it is.
std::string ValueToMirror(const SavedText& saved) {
    std::string text = saved.Get();
    if (!saved.isRecord || text.empty() || Json::TryParse(text)) return text;
    const std::string copyKey = saved.CopyKey();
    if (Store::Has(copyKey)) {
        if (std::string copy = Store::GetString(copyKey); IsBlank(copy) || Json::TryParse(copy)) return copy;
    }
    const std::optional<std::string> mirrored = PlayerSaveData::MirroredText(saved.key);
    return mirrored && Json::TryParse(*mirrored) ? *mirrored : text;
}

}  // namespace

std::string PlayerSaveData::ToJson() const {
    Json copy;
    ForEachMirrored([&](std::string_view name, const auto& saved) { copy.Set(name, ValueToMirror(saved)); });
    return copy.Dump();
}

void PlayerSaveData::Populate(std::string_view json) {
    const std::optional<Json> copy = Json::TryParse(json);
    if (!copy) return Log::Error("[PlayerSaveData] The remote copy is not JSON; keeping the local save.");

    ForEachMirrored([&](std::string_view name, const auto& saved) {
        const Json* member = copy->Find(name);
        if (!member) return;
        try {
            auto value = saved.Get();
            ReadJson(*member, value);
            saved.Set(value);
        } catch (const JsonError& error) {
            Log::Error("[PlayerSaveData] Not restoring {}: {}", name, error.what());
        }
    });
}

std::optional<std::string> PlayerSaveData::MirroredText(std::string_view key) {
    std::optional<std::string> text;
    ForEachMirrored([&](std::string_view name, const auto& saved) {
        if (saved.key != key) return;
        const std::optional<Json> member = OlvendSDK::RemoteStorage::Member(name);
        if (member && member->IsText()) text = member->AsText();
    });
    return text;
}

}  // namespace vintral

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

/// A record that does not read whole, one that lost a byte or holds a member of the wrong type, stays so in the store
/// until its feature reads it through Load, which takes it back from its copy or the mirror's; some, such as the
/// purchases to rescue, are read only when a purchase comes. Uploaded as it stands, it would replace the mirror's copy:
/// it goes as Load would take it.
std::string ValueToMirror(const SavedText& saved) {
    return saved.TextToMirror();
}

bool TakesFromMirror(const auto&, const auto&) {
    return true;
}

/// A record of the mirror's that does not read takes the place of nothing, and one that reads only in part not of the
/// record that the device holds, if only in its copy.
bool TakesFromMirror(const SavedText& saved, const std::string& text) {
    if (!saved.isRecord || !saved.reads) return true;
    const Reading reading = saved.reads(text, nullptr);
    return reading == Reading::Whole || reading == Reading::Blank ||
           (reading == Reading::InPart && !Store::Has(saved.key) && !Store::Has(saved.CopyKey()));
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
            if (!TakesFromMirror(saved, value)) {
                return Log::Error("[PlayerSaveData] Not restoring {}: it does not read whole as its record", name);
            }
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

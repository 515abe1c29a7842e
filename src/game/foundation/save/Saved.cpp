#include "game/foundation/save/Saved.h"

#include <algorithm>

#include "engine/store/Store.h"
#include "game/foundation/save/PlayerSaveData.h"
#include "game/foundation/save/Prefs.h"

namespace vintral {

template <class T>
T Saved<T>::Get() const {
    const T fallback = currentDefault ? currentDefault() : defaultValue;
    if constexpr (std::same_as<T, int>) return Prefs::GetInt(key, fallback);
    if constexpr (std::same_as<T, int64_t>) return Prefs::GetLong(key, fallback);
    if constexpr (std::same_as<T, float>) return Prefs::GetFloat(key, fallback);
    if constexpr (std::same_as<T, bool>) return Prefs::GetBool(key, fallback);
}

template <class T>
void Saved<T>::Set(T value) const {
    if constexpr (std::same_as<T, int>) Prefs::SetInt(key, value);
    if constexpr (std::same_as<T, int64_t>) Prefs::SetLong(key, value);
    if constexpr (std::same_as<T, float>) Prefs::SetFloat(key, value);
    if constexpr (std::same_as<T, bool>) Prefs::SetBool(key, value);
}

template struct Saved<int>;
template struct Saved<int64_t>;
template struct Saved<float>;
template struct Saved<bool>;

bool HoldsNullForAValue(const engine::Json& read, const engine::Json& written) {
    if (read.IsNull()) return !written.IsNull();
    if (read.IsObject() && written.IsObject()) {
        return std::ranges::any_of(written.Members(), [&](const engine::Json::Member& member) {
            const engine::Json* value = read.Find(member.name);
            return value && HoldsNullForAValue(*value, member.value);
        });
    }
    if (!read.IsArray() || !written.IsArray() || read.Items().size() != written.Items().size()) return false;
    for (size_t index = 0; index < read.Items().size(); ++index) {
        if (HoldsNullForAValue(read.Items()[index], written.Items()[index])) return true;
    }
    return false;
}

std::string SavedText::Get() const {
    // Read first, so that a key whose default is made is seen to be read as any other is.
    std::string value = Prefs::GetString(key, defaultValue);
    // Only made when asked for: a record's default is written out anew each time.
    if (currentDefault && !engine::Store::Has(key)) return currentDefault();
    return value;
}

void SavedText::Set(std::string_view value) const {
    Prefs::SetString(key, value);
    // Beside it, in the same commit; the journal of changes knows the key alone.
    if (isRecord) engine::Store::SetString(CopyKey(), value);
}

std::string SavedText::CopyKey() const {
    return fmt::format("{}.copy", key);
}

std::optional<std::string> SavedText::Copy() const {
    if (!isRecord || !engine::Store::Has(CopyKey())) return std::nullopt;
    return engine::Store::GetString(CopyKey());
}

void SavedText::KeepCopy(std::string_view text) const {
    // A record that was never saved reads as its default, and has nothing to copy.
    if (isRecord && engine::Store::Has(key) && Copy() != text) engine::Store::SetString(CopyKey(), text);
}

std::optional<std::string> SavedText::MirroredCopy() const {
    return PlayerSaveData::MirroredText(key);
}

std::string SavedText::KeepAside(std::string_view text) const {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", key, number);
        if (!engine::Store::Has(aside)) {
            Prefs::SetString(aside, text);
            return aside;
        }
        if (engine::Store::GetString(aside) == text) return aside;
    }
}

SavedText::Settled SavedText::Settle(RecordReader reads) const {
    using enum Reading;
    using From = Settled::From;
    const std::string text = Get();
    const std::optional<std::string> own = Copy();
    std::string rewritten;
    // A record gone from the store beside its copy was lost, as a blank one was: what it reads as then, its default, is
    // no text that was written.
    const Reading reading = own && !engine::Store::Has(key) ? Blank : reads(text, &rewritten);
    const bool hasOtherCopy = own && *own != text;
    std::string ownRewritten;
    const Reading ownReading = hasOtherCopy ? reads(*own, &ownRewritten) : Unreadable;

    if (reading == Whole) {
        // A blank copy was lost, as a blank record whose copy reads was.
        if (!hasOtherCopy || ownReading != Whole) return {reading, From::Record, text};
        // Both read, though they were written in one commit: one of them was damaged, and nothing in them says which.
        // The mirror's last copy, when it holds one of the two, was made of that one; otherwise the copy stands, which
        // nothing but this reads or writes, where the record is what other programs and hands reach.
        if (MirroredCopy() == text) return {reading, From::Record, text, true, false, own};
        return {reading, From::Copy, *own, true, false, text};
    }
    if (reading == Blank) {
        // Blank is no record, unless its copy holds one: then it was lost.
        if (ownReading == Whole) return {reading, From::Copy, *own};
        if (ownReading == InPart) return {reading, From::Copy, ownRewritten, false, true, own};
        // A copy that does not read may still have been the record, which the text that stands here cannot say.
        const bool overwritesCopy = hasOtherCopy && engine::Store::Has(key);
        return {reading, From::Record, text, false, false, overwritesCopy ? own : std::nullopt};
    }
    // Damaged: its copy, then the mirror's, and only then what reads when a bad member or item is skipped. A blank copy
    // is a record that was emptied in the last commit, whatever the mirror held; what stood here, which may have been a
    // purchase to rescue whose copy was emptied by the damage instead, is kept aside.
    if (ownReading == Whole) return {reading, From::Copy, *own};
    if (ownReading == Blank) return {reading, From::Copy, *own, false, false, text};
    const std::optional<std::string> mirrored = MirroredCopy();
    std::string mirrorRewritten;
    const Reading mirrorReading = mirrored && *mirrored != text ? reads(*mirrored, &mirrorRewritten) : Unreadable;
    if (mirrorReading == Whole) return {reading, From::Mirror, *mirrored};
    if (reading == InPart) return {reading, From::Record, rewritten, false, true, text};
    if (ownReading == InPart) return {reading, From::Copy, ownRewritten, false, true, text};
    if (mirrorReading == InPart) return {reading, From::Mirror, mirrorRewritten, false, true, text};
    return {reading, From::Nowhere, mirrored.value_or(""), false, false, text};
}

void SavedText::Apply(const Settled& settled) const {
    using From = Settled::From;
    const bool keepsAside = settled.aside && !engine::IsBlank(*settled.aside);
    const std::string aside = keepsAside ? KeepAside(*settled.aside) : "";
    constexpr std::string_view Origins[] = {"itself", "its copy", "the mirror"};
    if (settled.disagrees) {
        const char* stands = settled.from == From::Copy ? "its copy stands" : "it stands, as the mirror holds it";
        engine::Log::Warning("[PlayerData] {} differs from its copy, written with it: {}, and the other {}.", key,
                             stands, keepsAside ? fmt::format("has been kept as {}", aside) : "was blank");
    } else if (settled.isInPart) {
        engine::Log::Warning(
            "[PlayerData] {} could not be read whole, and has been kept as {} and taken from {} "
            "without what could not be read.",
            key, aside, Origins[static_cast<int>(settled.from)]);
    } else if (settled.from == From::Nowhere) {
        engine::Log::Warning("[PlayerData] {} could not be read, and has been kept as {}.", key, aside);
        return;
    } else if (settled.from != From::Record) {
        engine::Log::Warning("[PlayerData] {} could not be read, and has been taken from {}{}.", key,
                             Origins[static_cast<int>(settled.from)],
                             keepsAside ? fmt::format(" and kept as {}", aside) : "");
    } else if (engine::Store::Has(key) && Copy() && Copy() != settled.text) {
        engine::Log::Warning("[PlayerData] The copy of {} was damaged, and has been written again{}.", key,
                             keepsAside ? fmt::format(" and kept as {}", aside) : "");
    }
    if (settled.from == From::Record && !settled.isInPart) {
        KeepCopy(settled.text);
    } else {
        Set(settled.text);
    }
}

std::string SavedText::TextToMirror() const {
    if (!isRecord || !reads) return Get();
    return Settle(reads).text;
}

}  // namespace vintral

#include "game/foundation/save/Saved.h"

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

void SavedText::KeepAside(std::string_view text) const {
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", key, number);
        if (engine::Store::Has(aside) && engine::Store::GetString(aside) != text) continue;
        if (!engine::Store::Has(aside)) {
            Prefs::SetString(aside, text);
            engine::Log::Warning("[PlayerData] {} could not be read, and has been kept as {}.", key, aside);
        }
        return;
    }
}

}  // namespace vintral

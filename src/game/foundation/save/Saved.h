#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/json/Record.h"

namespace vintral {

/// A number or a flag under one key of the store. It holds nothing itself: every Get and Set goes to the store.
template <class T>
struct Saved {
    std::string_view key;
    T defaultValue{};
    /// For a default that is only known at run time.
    T (*currentDefault)() = nullptr;

    T Get() const;
    void Set(T value) const;
    /// A count that would pass the end of its type's range stops there.
    void Add(T amount) const {
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            Set(engine::SaturatingAdd(Get(), amount));
        } else {
            Set(Get() + amount);
        }
    }
};

extern template struct Saved<int>;
extern template struct Saved<int64_t>;
extern template struct Saved<float>;
extern template struct Saved<bool>;

/// A text under one key of the store; often a feature's record, as JSON.
struct SavedText {
    std::string_view key;
    std::string_view defaultValue;
    /// For a default that is only known at run time, such as a feature's record as it starts.
    std::string (*currentDefault)() = nullptr;

    std::string Get() const;
    void Set(std::string_view value) const;

    /// The saved record, or `empty` (`Record::Default()` unless given) when there is none. One that cannot be read logs
    /// `failure` with the reason after it, and takes the remote mirror's copy when that one reads. Otherwise it gives
    /// `empty`, and its text is kept under the key followed by ".damaged-N".
    template <class Record>
    Record Load(std::string_view failure, Record empty = Record::Default()) const {
        const std::string text = Get();
        try {
            if (std::optional<Record> record = engine::FromJson<Record>(text)) return std::move(*record);
            return empty;
        } catch (const engine::JsonError& error) {
            engine::Log::Error("{}{}", failure, error.what());
        }
        if (const std::optional<std::string> copy = MirroredCopy()) {
            if (std::optional<Record> record = engine::TryFromJson<Record>(*copy)) {
                engine::Log::Warning("[PlayerData] {} could not be read, and has been taken from the mirror.", key);
                Set(*copy);
                return std::move(*record);
            }
        }
        KeepAside(text);
        return empty;
    }

    template <class Record>
    void Save(const Record& record) const {
        Set(engine::ToJson(record));
    }

private:
    /// This value in the remote mirror's last copy, while the mirror is on.
    std::optional<std::string> MirroredCopy() const;
    /// Once for each text.
    void KeepAside(std::string_view text) const;
};

}  // namespace vintral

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

    /// The saved record, or `Record::Default()` when there is none. One that cannot be read gives the default too, and
    /// `failure` is logged with the reason after it.
    template <class Record>
    Record Load(std::string_view failure) const {
        try {
            if (std::optional<Record> record = engine::FromJson<Record>(Get())) return std::move(*record);
        } catch (const engine::JsonError& error) {
            engine::Log::Error("{}{}", failure, error.what());
        }
        return Record::Default();
    }

    template <class Record>
    void Save(const Record& record) const {
        Set(engine::ToJson(record));
    }
};

}  // namespace vintral

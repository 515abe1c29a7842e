#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"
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

/// How a record that cannot be read says so: `text`, with the reason after it, at this level.
struct ReadFailure {
    ReadFailure(const char* text, engine::Log::Level level = engine::Log::Level::Error) : text(text), level(level) {}
    ReadFailure(std::string_view text, engine::Log::Level level = engine::Log::Level::Error)
        : text(text), level(level) {}

    std::string_view text;
    engine::Log::Level level;
};

/// A text under one key of the store; often a feature's record, as JSON.
struct SavedText {
    std::string_view key;
    std::string_view defaultValue;
    /// For a default that is only known at run time, such as a feature's record as it starts.
    std::string (*currentDefault)() = nullptr;
    /// A record keeps a second copy beside it, written with it in the same commit, which Load falls back on.
    bool isRecord = false;
    /// A text that is never read as JSON, such as a name or a list of ids.
    bool isPlain = false;

    /// A feature's record, as JSON, read through Load.
    static constexpr SavedText Record(std::string_view key, std::string (*currentDefault)() = nullptr) {
        return {key, {}, currentDefault, true};
    }

    /// A text that no code reads as JSON. Anything that does is a Record.
    static constexpr SavedText Plain(std::string_view key, std::string_view defaultValue = {}) {
        return {key, defaultValue, nullptr, false, true};
    }

    std::string Get() const;
    /// A record's copy too.
    void Set(std::string_view value) const;

    /// The saved record, or `empty` (`Record::Default()` unless given) when there is none. One that cannot be read logs
    /// `failure` with the reason after it, and takes its own second copy when that one reads or is blank, or else the
    /// remote mirror's copy when that one reads. Otherwise it gives `empty`, and its text is kept under the key
    /// followed by ".damaged-N".
    template <class Record>
    Record Load(ReadFailure failure, Record empty = Record::Default(),
                engine::JsonMode mode = engine::JsonMode::Strict) const {
        const std::string text = Get();
        // A blank text is no record, unless its copy, written with it, holds one: then it was lost.
        bool isBlank = false;
        try {
            if (std::optional<Record> record = engine::FromJson<Record>(text, mode)) {
                KeepCopy(text);
                return std::move(*record);
            }
            isBlank = true;
        } catch (const engine::JsonError& error) {
            engine::Log::Write(failure.level, fmt::format("{}{}", failure.text, error.what()));
        }
        const std::optional<std::string> own = Copy();
        // A blank copy is a record that was emptied in the last commit: there is none, whatever the mirror held.
        if (!isBlank && own && engine::IsBlank(*own)) {
            engine::Log::Warning("[PlayerData] {} could not be read, and has been taken from its copy.", key);
            Set(*own);
            return empty;
        }
        const std::pair<std::optional<std::string>, const char*> copies[] = {
            {own, "its copy"}, {isBlank ? std::nullopt : MirroredCopy(), "the mirror"}};
        for (const auto& [copy, origin] : copies) {
            if (!copy || *copy == text) continue;
            if (std::optional<Record> record = engine::TryFromJson<Record>(*copy, mode)) {
                engine::Log::Warning("[PlayerData] {} could not be read, and has been taken from {}.", key, origin);
                Set(*copy);
                return std::move(*record);
            }
        }
        if (!isBlank) KeepAside(text);
        return empty;
    }

    template <class Record>
    void Save(const Record& record) const {
        Set(engine::ToJson(record));
    }

    /// Where a record's second copy is kept.
    std::string CopyKey() const;

private:
    /// A record's second copy, when it has one.
    std::optional<std::string> Copy() const;
    /// Makes a record's second copy that text, which has been read, when it is not: a save of before the copies, or
    /// a copy that was damaged.
    void KeepCopy(std::string_view text) const;
    /// This value in the remote mirror's last copy, while the mirror is on.
    std::optional<std::string> MirroredCopy() const;
    /// Once for each text.
    void KeepAside(std::string_view text) const;
};

/// Whether a value of the save table says how it is read: every text there is a Record or a Plain one.
constexpr bool SaysHowItIsRead(const auto&) {
    return true;
}

constexpr bool SaysHowItIsRead(const SavedText& saved) {
    return saved.isRecord != saved.isPlain;
}

}  // namespace vintral

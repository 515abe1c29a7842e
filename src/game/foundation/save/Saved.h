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

/// How a text reads as a record.
enum class Reading {
    /// Blank or null: there is no record.
    Blank,
    Whole,
    /// Only with a bad member or item skipped, as its feature reads it.
    InPart,
    Unreadable,
};

/// Whether JSON read as a record that is written as `written` holds a null where the record holds a value: a list or a
/// text, which null empties.
bool HoldsNullForAValue(const engine::Json& read, const engine::Json& written);

/// How a text reads as a `Record` that its feature reads in that mode. One that reads in part, or with a null that
/// emptied a list or a text, is written again as read into `rewritten` when given.
template <class Record, engine::JsonMode Mode = engine::JsonMode::Strict>
Reading ReadingOf(std::string_view text, std::string* rewritten) {
    if (engine::IsBlank(text)) return Reading::Blank;
    const std::optional<engine::Json> source = engine::Json::TryParse(text);
    if (!source) return Reading::Unreadable;
    if (source->IsNull()) return Reading::Blank;
    for (const engine::JsonMode mode : {engine::JsonMode::Strict, Mode}) {
        try {
            Record record = Record();
            engine::ReadJson(*source, record, mode);
            const engine::Json written = engine::ToJsonValue(record);
            if (mode == engine::JsonMode::Strict && !HoldsNullForAValue(*source, written)) return Reading::Whole;
            if (rewritten) *rewritten = written.Dump();
            return Reading::InPart;
        } catch (const std::exception&) {
        }
        if (Mode == engine::JsonMode::Strict) break;
    }
    return Reading::Unreadable;
}

/// How one record's text reads: `ReadingOf` its record, in the mode that its feature reads it in.
using RecordReader = Reading (*)(std::string_view text, std::string* rewritten);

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
    /// How a record's text reads, which decides both what Load takes and what the mirror is given.
    RecordReader reads = nullptr;

    /// A feature's record, as JSON, read through Load.
    static constexpr SavedText Record(std::string_view key, RecordReader reads,
                                      std::string (*currentDefault)() = nullptr) {
        return {key, {}, currentDefault, true, false, reads};
    }

    /// A text that no code reads as JSON. Anything that does is a Record.
    static constexpr SavedText Plain(std::string_view key, std::string_view defaultValue = {}) {
        return {key, defaultValue, nullptr, false, true};
    }

    std::string Get() const;
    /// A record's copy too.
    void Set(std::string_view value) const;

    /// The saved record, or `empty` (`Record::Default()` unless given) when there is none.
    ///
    /// A record and its copy are written in one commit, so they differ only when one was damaged. One that does not
    /// read whole logs `failure` with the reason after it, and takes its copy when that one reads whole or is blank,
    /// or else the remote mirror's copy when that one reads whole; only then is it read without the members or items
    /// that its feature may skip, and kept whole under the key followed by ".damaged-N". One that reads nowhere gives
    /// `empty`, and is kept so too. A record that reads but differs from a copy that reads as well takes the text that
    /// the mirror holds, or else its copy, and the other is kept aside.
    template <class Record>
    Record Load(ReadFailure failure, Record empty = Record::Default()) const {
        const Settled settled = Settle(reads ? reads : &ReadingOf<Record>);
        if (settled.recordReading == Reading::Unreadable || settled.recordReading == Reading::InPart) {
            try {
                (void)engine::FromJson<Record>(Get());
                engine::Log::Write(failure.level, fmt::format("{}a null in place of a value", failure.text));
            } catch (const engine::JsonError& error) {
                engine::Log::Write(failure.level, fmt::format("{}{}", failure.text, error.what()));
            }
        }
        Apply(settled);
        if (settled.from == Settled::From::Nowhere) return empty;
        try {
            std::optional<Record> record = engine::FromJson<Record>(settled.text);
            return record ? std::move(*record) : empty;
        } catch (const engine::JsonError& error) {
            engine::Log::Write(failure.level, fmt::format("{}{}", failure.text, error.what()));
            return empty;
        }
    }

    template <class Record>
    void Save(const Record& record) const {
        Set(engine::ToJson(record));
    }

    /// Where a record's second copy is kept.
    std::string CopyKey() const;

    /// What the remote mirror is given of this value: for a record, the text that Load takes, without writing
    /// anything; what reads nowhere goes as the mirror's own copy, or blank.
    std::string TextToMirror() const;

private:
    /// What a record's texts come to.
    struct Settled {
        enum class From { Record, Copy, Mirror, Nowhere };
        /// How the record's own text reads.
        Reading recordReading = Reading::Whole;
        From from = From::Record;
        /// The record's text from now on, which reads whole or is blank.
        std::string text;
        /// The record and its copy both read, and differ.
        bool disagrees = false;
        /// Read without the members or items that could not be.
        bool isInPart = false;
        /// The text that gives way, to be kept under a damaged name.
        std::optional<std::string> aside;
    };

    /// Decides, and writes nothing.
    Settled Settle(RecordReader reads) const;
    /// Writes what was decided, and says so.
    void Apply(const Settled& settled) const;
    /// A record's second copy, when it has one.
    std::optional<std::string> Copy() const;
    /// Makes a record's second copy that text, which has been read, when it is not: a save of before the copies, or
    /// a copy that was damaged.
    void KeepCopy(std::string_view text) const;
    /// This value in the remote mirror's last copy, while the mirror is on.
    std::optional<std::string> MirroredCopy() const;
    /// Once for each text; its name.
    std::string KeepAside(std::string_view text) const;
};

/// Whether a value of the save table says how it is read: every text there is a Record or a Plain one.
constexpr bool SaysHowItIsRead(const auto&) {
    return true;
}

constexpr bool SaysHowItIsRead(const SavedText& saved) {
    return saved.isRecord != saved.isPlain;
}

}  // namespace vintral

/*
 * Passes typed values to the store and journals them. The setters go through Write, which stores
 * the value, raises OnPrefChanged and then updates the journal. The getters read the store alone,
 * and Fetch replays the journal into it without raising the event.
 */
#include "game/foundation/save/Prefs.h"

#include "engine/store/Store.h"
#include "game/Game.h"

namespace vintral::Prefs {
namespace {

Static<std::vector<PrefEntry>> journal;

std::string LowKey(std::string_view key) {
    return std::string(key) + "_lowBits";
}

std::string HighKey(std::string_view key) {
    return std::string(key) + "_highBits";
}

struct StoreWriter {
    std::string_view key;

    void operator()(int value) const { Store::SetInt(key, value); }
    void operator()(float value) const { Store::SetFloat(key, value); }
    void operator()(const std::string& value) const { Store::SetString(key, value); }
    void operator()(bool value) const { Store::SetInt(key, value ? 1 : 0); }
    // A 64-bit value takes two int keys: 4294967301, which is 2^32 + 5, is stored as low 5 and
    // high 1.
    void operator()(int64_t value) const {
        Store::SetInt(LowKey(key), static_cast<int>(value));
        Store::SetInt(HighKey(key), static_cast<int>(value >> 32));
    }
};

void Record(PrefEntry written) {
    // A known key is overwritten in place, which keeps the order of first writes.
    const auto present = std::ranges::find(*journal, written.key, &PrefEntry::key);
    if (present == journal->end()) {
        journal->push_back(std::move(written));
    } else {
        *present = std::move(written);
    }
}

void Write(std::string_view key, PrefValue value) {
    PrefEntry written{std::string(key), std::move(value)};
    std::visit(StoreWriter{key}, written.value);
    OnPrefChanged().Raise(written.key, written.value);
    // Moves `written` away, so it has to follow the event that reads it. Listeners therefore run
    // before the journal holds the new value.
    Record(std::move(written));
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Store::GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Store::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store::GetString(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // A stored number other than 1 reads as false.
    return Store::GetInt(key, defaultValue ? 1 : 0) == 1;
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    const int low = Store::GetInt(LowKey(key), static_cast<int>(defaultValue));
    const int high = Store::GetInt(HighKey(key), static_cast<int>(defaultValue >> 32));
    // The low half goes through uint32_t to avoid sign extension. For 4294967295 the halves are
    // low -1 and high 0; widened as a signed int, the low half would turn the result into -1.
    return int64_t{high} << 32 | static_cast<uint32_t>(low);
}

void SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SetBool(std::string_view key, bool value) {
    Write(key, value);
}

void SetLong(std::string_view key, int64_t value) {
    Write(key, value);
}

Event<std::string, PrefValue>& OnPrefChanged() {
    // Created on the first call, so code that runs during static initialisation can already
    // subscribe.
    static Event<std::string, PrefValue> event;
    return event;
}

const std::vector<PrefEntry>& PrefEntries() {
    return *journal;
}

void Fetch() {
    for (const PrefEntry& entry : *journal) std::visit(StoreWriter{entry.key}, entry.value);
}

}  // namespace vintral::Prefs

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// The typed way into the store. It adds booleans and 64-bit integers, and a journal of what this run has written.
namespace vintral::Prefs {

enum class PrefType { Int, Float, String, Bool, Long };

/// Its alternatives are in the order of PrefType.
using PrefValue = std::variant<int, float, std::string, bool, int64_t>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefType Type() const { return static_cast<PrefType>(value.index()); }
};

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool GetBool(std::string_view key, bool defaultValue = false);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void SetLong(std::string_view key, int64_t value);

/// Raised after every write.
engine::Event<std::string, PrefValue>& OnPrefChanged();

/// The last value written under each key, in the order in which the keys were first written.
const std::vector<PrefEntry>& PrefEntries();
/// Writes the journal back into the store, silently.
void Fetch();

}  // namespace vintral::Prefs

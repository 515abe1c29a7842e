/*
 * Reaches the record's separately named fields by booster id through two parallel tables of member
 * pointers, and gives PlayerData the record's default and its reader.
 */
#include "game/boosters/timed/FreeBoosterPlayerData.h"

#include <array>

#include "game/boosters/BoosterKind.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

using Data = FreeBoosterPlayerData;

// The booster id is the index, so both tables must keep the order of the ids: id 1 has to find the
// BobbinsUp field in each.
constexpr std::array Starts{&Data::freeScissorsStartUtcTicks, &Data::freeBobbinsUpStartUtcTicks,
                            &Data::freeShuffleStartUtcTicks};
constexpr std::array Durations{&Data::freeScissorsDurationSeconds, &Data::freeBobbinsUpDurationSeconds,
                               &Data::freeShuffleDurationSeconds};

}  // namespace

TimedPeriod FreeBoosterPlayerData::Period(int boosterID) const {
    // Must come before the lookup, because operator[] checks no bounds.
    if (!BoosterId::IsValid(boosterID)) return {};
    return {this->*Starts[boosterID], this->*Durations[boosterID]};
}

void FreeBoosterPlayerData::SetPeriod(int boosterID, const TimedPeriod& period) {
    // With an id outside the table, at() throws here, before either field has changed.
    this->*Starts.at(boosterID) = period.startUtcTicks;
    this->*Durations.at(boosterID) = period.durationSeconds;
}

template <>
std::string PlayerData::RecordDefault<FreeBoosterPlayerData>() {
    return FreeBoosterPlayerData::JsonDefault();
}

Reading PlayerData::Reads::FreeBoosterPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<FreeBoosterPlayerData>(text, rewritten);
}

}  // namespace vintral

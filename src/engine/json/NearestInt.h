#pragma once

#include "engine/json/Codec.h"

namespace engine::json {

/// An `int` member of a record that comes from outside, whose number reads as the nearest int rather than failing the
/// record: a fraction at any size as its nearest whole, halves away from zero, and a number beyond an int's range as
/// the end that it passes. A hand-written `Members` hands it in the member's place: `NearestInt nearScore{score};`.
struct NearestInt {
    int& value;
};

template <>
void Read(const Json& source, NearestInt& value, JsonMode mode);
template <>
Json Write(const NearestInt& value, JsonLists lists);

}  // namespace engine::json

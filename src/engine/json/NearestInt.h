#pragma once

#include "engine/json/Codec.h"

namespace engine::json {

/// An `int` member of a record that comes from outside, whose whole number beyond an int's range reads as the nearest
/// that it holds rather than failing the record. A hand-written `Members` hands it in the member's place:
/// `NearestInt nearScore{score};`.
struct NearestInt {
    int& value;
};

template <>
void Read(const Json& source, NearestInt& value, JsonMode mode);
template <>
Json Write(const NearestInt& value, JsonLists lists);

}  // namespace engine::json

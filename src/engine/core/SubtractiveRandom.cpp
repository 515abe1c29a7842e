/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting one entry from
 * another and storing the result back. The order of the steps and the wrapping are part of the
 * sequence, so changing either changes the draws. Index 0 of the table stays unused.
 */
#include "engine/core/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr int32_t Big = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedBase = 161803398;

/// The difference as 32-bit arithmetic wraps it, which the generator's reference draws rely on (a plain signed
/// subtraction would be undefined where it wraps).
int32_t WrappingMinus(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The lowest int32 has no positive counterpart, so `std::abs` would overflow on it.
    const int32_t start = seed == std::numeric_limits<int32_t>::min() ? Big : std::abs(seed);
    int32_t mj = SeedBase - start;
    _state[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // Steps of 21 modulo 55 (21, 42, 8 and so on) reach each slot from 1 to 54 once.
        const int ii = 21 * i % 55;
        _state[ii] = mk;
        mk = WrappingMinus(mj, mk);
        if (mk < 0) mk += Big;
        mj = _state[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            _state[i] = WrappingMinus(_state[i], _state[1 + (i + 30) % 55]);
            if (_state[i] < 0) _state[i] += Big;
        }
    }
}

int32_t SubtractiveRandom::InternalSample() {
    if (++_p >= 56) _p = 1;
    // `_q` stays 21 places ahead of `_p` round the table: the first draw uses 1 and 22, the 35th
    // uses 35 and 1.
    if (++_q >= 56) _q = 1;
    int32_t value = WrappingMinus(_state[_p], _state[_q]);
    // Keeps the sample below `Big`, without which `NextDouble` could return 1.
    if (value == Big) --value;
    if (value < 0) value += Big;
    _state[_p] = value;
    return value;
}

double SubtractiveRandom::NextDouble() {
    return InternalSample() * (1.0 / Big);
}

int SubtractiveRandom::Next(int max) {
    return static_cast<int>(NextDouble() * max);
}

}  // namespace engine

/*
 * Produces a repeatable sequence of integers from a seed by subtracting entries of the table in
 * _state. The constructor fills slots 1 to 55 and mixes them; each draw writes its result back
 * into the table, so later values depend on how many draws came before.
 */
#include "puzzle/levels/subtractive_random.h"

#include <limits>

namespace tj {

namespace {
constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;
constexpr double kScale = 1.0 / kModulus;

// The generator was defined on wrapping 32-bit integers; a huge seed makes its first values negative, and the
// mixing passes then wrap.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // Negating the smallest int would overflow, so kModulus replaces it. Seeds 5 and -5 give the
    // same sequence.
    const std::int32_t t =
        seed == std::numeric_limits<std::int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kSeed, t);
    _state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once.
        const int ii = (21 * i) % 55;
        _state[static_cast<std::size_t>(ii)] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk = WrapAdd(mk, kModulus);
        }
        mj = _state[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            auto& value = _state[static_cast<std::size_t>(i)];
            // The partner lies 31 slots on, wrapping after 55. Slot 25 reads slot 1, already
            // changed in this pass, so the loop order matters.
            value = WrapSub(value, _state[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (value < 0) {
                value = WrapAdd(value, kModulus);
            }
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    if (++_next >= 56) {
        _next = 1;
    }
    if (++_nextP >= 56) {
        _nextP = 1;
    }
    std::int32_t result =
        WrapSub(_state[static_cast<std::size_t>(_next)], _state[static_cast<std::size_t>(_nextP)]);
    if (result == kModulus) {
        --result;
    }
    if (result < 0) {
        result = WrapAdd(result, kModulus);
    }
    _state[static_cast<std::size_t>(_next)] = result;
    return result;
}

std::int32_t SubtractiveRandom::Next(std::int32_t minimum, std::int32_t maximum) {
    const double sample = Next() * kScale;
    // The difference is taken in 64 bits, as it may not fit in 32. A sample of 0.5 over 0 to 5
    // gives 2.5, cut to 2.
    const auto range = static_cast<double>(static_cast<std::int64_t>(maximum) - minimum);
    return static_cast<std::int32_t>(sample * range) + minimum;
}

}  // namespace tj

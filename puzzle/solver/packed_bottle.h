#pragma once

#include <bit>
#include <cstdint>

namespace tj::solver::packed {

/// A bottle in 16 bits: slot k in bits 4k..4k+3, codes 1..15, balls packed from slot 0. The search reads
/// everything it needs from these words with a few shifts, and a board of 16 bottles fits in 32 bytes.
using Word = std::uint16_t;

[[nodiscard]] constexpr int Count(Word word) {
    return (static_cast<int>(std::bit_width(static_cast<unsigned>(word))) + 3) / 4;
}

[[nodiscard]] constexpr int Slot(Word word, int slot) {
    return (word >> (4 * slot)) & 0xF;
}

[[nodiscard]] constexpr int Top(Word word) {
    const int count = Count(word);
    return count == 0 ? 0 : Slot(word, count - 1);
}

/// Length of the run of equal codes at the top.
[[nodiscard]] constexpr int Run(Word word) {
    const int count = Count(word);
    if (count == 0) {
        return 0;
    }
    const int top = Slot(word, count - 1);
    int run = 1;
    while (run < count && Slot(word, count - 1 - run) == top) {
        ++run;
    }
    return run;
}

/// All four slots equal: complete, or empty.
[[nodiscard]] constexpr bool IsFilled(Word word) {
    return word == (word & 0xF) * 0x1111u;
}

/// One colour only (and not empty).
[[nodiscard]] constexpr bool IsSingleColor(Word word) {
    const int count = Count(word);
    return count > 0 && Run(word) == count;
}

/// `count` balls of `code`, from slot 0.
[[nodiscard]] constexpr Word Repeat(int code, int count) {
    constexpr Word kOnes[] = {0x0000, 0x0001, 0x0011, 0x0111, 0x1111};
    return static_cast<Word>(kOnes[count] * static_cast<unsigned>(code));
}

[[nodiscard]] constexpr Word Take(Word word, int count) {
    return static_cast<Word>(word & ((1u << (4 * (Count(word) - count))) - 1u));
}

[[nodiscard]] constexpr Word Put(Word word, int code, int count) {
    return static_cast<Word>(word | (Repeat(code, count) << (4 * Count(word))));
}

/// A strong 64-bit mix of a word; a board's hash is the sum over its bottles, so it ignores their order and a
/// move updates it with two subtractions and two additions.
[[nodiscard]] constexpr std::uint64_t Mix(Word word) {
    std::uint64_t z = word + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace tj::solver::packed

#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tj::fuzz {

/// Makes hostile variants of a valid text: flipped and random bytes, cut and doubled spans, a truncation,
/// and tokens that readers trip on (null, negative and huge numbers, unclosed brackets and quotes, bytes
/// that are not UTF-8, deep nesting). The same seed gives the same variants.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    [[nodiscard]] std::string Mutate(std::string_view valid);
    [[nodiscard]] std::size_t Below(std::size_t bound);

private:
    void MutateOnce(std::string& text);

    std::mt19937_64 _random;
};

}  // namespace tj::fuzz

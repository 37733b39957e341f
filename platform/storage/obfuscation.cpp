/*
 * Hashes the key and the entry's name into a seed and XORs the data with the bytes drawn from it,
 * so the result is as long as the input. A change to the hash, the mixer or the constants makes
 * values already stored unreadable.
 */
#include "platform/storage/obfuscation.h"

namespace tj {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * kFnvPrime;
    }
    return hash;
}

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Obfuscation::Obfuscation(std::string_view key) : _keyHash(Fnv1a(kFnvOffset, key)) {}

// The state is local, so a call with the same name restarts the same keystream; that is why a
// second call undoes the first.
std::string Obfuscation::Apply(std::string_view entryName, std::string_view data) const {
    // A separator byte keeps ("ab", "c") and ("a", "bc") apart.
    std::uint64_t state = Fnv1a((_keyHash ^ 0xff) * kFnvPrime, entryName);
    std::string out(data);
    std::uint64_t block = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // One block serves eight bytes, lowest first: byte 10 uses the second block shifted right
        // by 16 bits.
        if (i % 8 == 0) {
            block = SplitMix64(state);
        }
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ ((block >> (8 * (i % 8))) & 0xff));
    }
    return out;
}

}  // namespace tj

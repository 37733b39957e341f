#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tj {

/// Keeps stored values from being read or edited in a text editor or a database browser. It is not
/// security: anyone with this code and the key (a setting) can undo it. Each value is XORed with a
/// keystream from SplitMix64, seeded with the FNV-1a hash of the key and the entry's name, so equal values
/// under different names look different and a value copied to another name no longer reads. The same call
/// hides and reveals.
class Obfuscation {
public:
    explicit Obfuscation(std::string_view key);

    [[nodiscard]] std::string Apply(std::string_view entryName, std::string_view data) const;

private:
    std::uint64_t _keyHash;
};

}  // namespace tj

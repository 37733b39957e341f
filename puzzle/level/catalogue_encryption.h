#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/asset.h"

namespace tj {

/// The cipher the level catalogue ships in: AES-256 in CBC mode with PKCS#7 padding, with a fallback key pair
/// tried when the first does not open the bytes. The key pairs are settings of the asset (hexadecimal); they
/// must be the pairs the catalogue was enciphered with.
///
/// Data: `key`, `iv`, `fallbackKey`, `fallbackIv`.
class QuorvelUtility_Encryption final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The catalogue text, or nothing when neither pair deciphers the bytes. Using the fallback pair is
    /// logged as a warning.
    [[nodiscard]] std::optional<std::string> DecryptFromBytes(std::span<const std::uint8_t> bytes) const;

private:
    std::string _key;
    std::string _iv;
    std::string _fallbackKey;
    std::string _fallbackIv;
};

}  // namespace tj

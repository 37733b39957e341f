#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tj {

/// A 256-bit key with its 128-bit initialisation vector.
struct CipherKeyPair {
    std::array<std::uint8_t, 32> Key{};
    std::array<std::uint8_t, 16> Iv{};

    /// Reads both from hexadecimal text (64 and 32 digits); nothing when either is malformed.
    [[nodiscard]] static std::optional<CipherKeyPair> FromHex(std::string_view key, std::string_view iv);
};

/// The catalogue's cipher: AES-256 in CBC mode with PKCS#7 padding over UTF-8 text. Deciphering tries the
/// first key pair and falls back to the second when that fails, so a catalogue made with either still opens;
/// which pair served is reported, for the warning the loader logs.
class CatalogueCipher {
public:
    CatalogueCipher(CipherKeyPair primary, CipherKeyPair fallback) : _primary(primary), _fallback(fallback) {}

    [[nodiscard]] std::vector<std::uint8_t> Encrypt(std::string_view text) const;

    struct Deciphered {
        std::string Text;
        bool UsedFallback = false;
    };
    /// Nothing when neither pair deciphers the bytes into UTF-8 text. `forceFallback` skips the first pair.
    [[nodiscard]] std::optional<Deciphered> Decrypt(std::span<const std::uint8_t> bytes,
                                                    bool forceFallback = false) const;

private:
    CipherKeyPair _primary;
    CipherKeyPair _fallback;
};

/// Raw AES-256-CBC with PKCS#7, both ways; nothing on a failure (a wrong key shows as bad padding).
[[nodiscard]] std::vector<std::uint8_t> EncryptAesCbc(std::span<const std::uint8_t> plain,
                                                      const CipherKeyPair& keys);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecryptAesCbc(std::span<const std::uint8_t> cipher,
                                                                     const CipherKeyPair& keys);

[[nodiscard]] bool IsValidUtf8(std::string_view text);

}  // namespace tj

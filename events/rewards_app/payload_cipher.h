#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tj {

/// Enciphers the rewards app's payloads and deciphers its answers, as agreed with its service.
class PayloadCipher {
public:
    virtual ~PayloadCipher() = default;
    [[nodiscard]] virtual std::string Encrypt(std::string_view plain) const = 0;
    /// None when the text was not made with this cipher and key, or was changed on the way.
    [[nodiscard]] virtual std::optional<std::string> Decrypt(std::string_view cipher) const = 0;
};

/// AES-256 in Galois/counter mode: each text gets a fresh 12-byte nonce, and the result is the Base64 of the
/// nonce, the cipher text and the 16-byte tag, in that order. The tag proves the text whole, so a changed or
/// foreign text deciphers to none.
class AesGcmPayloadCipher final : public PayloadCipher {
public:
    static constexpr std::size_t kKeyBytes = 32;

    /// From 64 hexadecimal digits; none for anything else.
    [[nodiscard]] static std::optional<AesGcmPayloadCipher> FromHexKey(std::string_view hex);

    [[nodiscard]] std::string Encrypt(std::string_view plain) const override;
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view cipher) const override;

private:
    explicit AesGcmPayloadCipher(const std::array<std::uint8_t, kKeyBytes>& key) : _key(key) {}
    std::array<std::uint8_t, kKeyBytes> _key;
};

}  // namespace tj

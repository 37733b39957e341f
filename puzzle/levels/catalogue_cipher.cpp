/*
 * Encrypts and decrypts catalogue text with AES-256 in CBC mode through OpenSSL. Both directions
 * share Run, which reports failure as an empty optional. CatalogueCipher encrypts with its primary
 * key, and on reading can turn to a fallback key and requires the result to be UTF-8 text.
 */
#include "puzzle/levels/catalogue_cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace tj {

namespace {

// Lets the unique_ptr free the OpenSSL context on each early return in Run.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> input, const CipherKeyPair& keys,
                                             bool encrypt) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keys.Key.data(),
                                      keys.Iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Leaves a spare block for the update call and another for the final one, since padding makes
    // the output longer than the input: 16 bytes encrypt to 32. The resize below trims the buffer
    // to what was written.
    std::vector<std::uint8_t> output(input.size() + 2 * std::size_t{EVP_MAX_BLOCK_LENGTH});
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // Appends after the bytes already written. When decrypting, this step checks the padding, so
    // input that is not a whole number of blocks fails here, as a wrong key usually does.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

std::optional<std::uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// N comes from the array, and the text must have exactly two digits per byte, so "a3" becomes 10
// << 4 | 3 = 163. A bad digit can leave the array partly filled; FromHex then discards the whole
// pair.
template <std::size_t N>
bool ReadHex(std::string_view text, std::array<std::uint8_t, N>& bytes) {
    if (text.size() != 2 * N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const auto high = HexDigit(text[2 * i]);
        const auto low = HexDigit(text[2 * i + 1]);
        if (!high || !low) {
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(*high << 4 | *low);
    }
    return true;
}

}  // namespace

std::optional<CipherKeyPair> CipherKeyPair::FromHex(std::string_view key, std::string_view iv) {
    CipherKeyPair pair;
    if (!ReadHex(key, pair.Key) || !ReadHex(iv, pair.Iv)) {
        return std::nullopt;
    }
    return pair;
}

// An empty result means failure. It cannot be confused with success, because padding turns even
// empty input into one 16-byte block.
std::vector<std::uint8_t> EncryptAesCbc(std::span<const std::uint8_t> plain, const CipherKeyPair& keys) {
    return Run(plain, keys, true).value_or(std::vector<std::uint8_t>{});
}

std::optional<std::vector<std::uint8_t>> DecryptAesCbc(std::span<const std::uint8_t> cipher,
                                                       const CipherKeyPair& keys) {
    return Run(cipher, keys, false);
}

// Reads the sequence length from the lead byte's high bits, then checks the continuation bytes.
// For 0xC3 0xA9 the lead gives 2 and the second byte starts with the bits 10, so the pair passes;
// 0x80 as a lead is refused. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
        } else {
            return false;
        }
        // Must come before the loop below, which would otherwise read past the end on a sequence
        // cut short.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::vector<std::uint8_t> CatalogueCipher::Encrypt(std::string_view text) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return EncryptAesCbc({bytes, text.size()}, _primary);
}

std::optional<CatalogueCipher::Deciphered> CatalogueCipher::Decrypt(std::span<const std::uint8_t> bytes,
                                                                    bool forceFallback) const {
    // The fallback key is used when the primary decryption fails or when forceFallback skips it.
    // The flag in the result tells the caller which key produced the text.
    auto plain = forceFallback ? std::nullopt : DecryptAesCbc(bytes, _primary);
    bool usedFallback = false;
    if (!plain) {
        plain = DecryptAesCbc(bytes, _fallback);
        usedFallback = true;
    }
    if (!plain) {
        return std::nullopt;
    }
    std::string text(plain->begin(), plain->end());
    if (!IsValidUtf8(text)) {
        return std::nullopt;
    }
    return Deciphered{std::move(text), usedFallback};
}

}  // namespace tj

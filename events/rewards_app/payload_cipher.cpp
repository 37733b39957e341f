/*
 * Seals a text with AES-256-GCM through OpenSSL into one Base64 string and opens such strings
 * again. Encrypt lays nonce, cipher text and tag in a single buffer and Decrypt cuts the same
 * layout apart, so the two must change together. Failures differ by direction: Encrypt throws,
 * while Decrypt gives none.
 */
#include "events/rewards_app/payload_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tj {
namespace {

constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// Frees the OpenSSL context on each way out, throws and early returns included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    // Each started group of 3 bytes takes 4 characters: 28 bytes give 4 * (30 / 3) = 40. The
    // encoder also writes a closing zero, which falls on the string's own terminator and is not in
    // the returned count.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(3 * text.size() / 4);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as bytes; take it off again.
    std::size_t padding = 0;
    // A valid text ends in at most two '=': "QQ==" decodes to 3 bytes, of which 2 are padding,
    // leaving 1.
    for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) {
        ++padding;
    }
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<AesGcmPayloadCipher> AesGcmPayloadCipher::FromHexKey(std::string_view hex) {
    if (hex.size() != 2 * kKeyBytes) {
        return std::nullopt;
    }
    std::array<std::uint8_t, kKeyBytes> key{};
    for (std::size_t i = 0; i < kKeyBytes; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        key[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return AesGcmPayloadCipher(key);
}

std::string AesGcmPayloadCipher::Encrypt(std::string_view plain) const {
    std::vector<std::uint8_t> out(kNonceBytes + plain.size() + kTagBytes);
    // The nonce goes straight to the front of the buffer, where the cipher reads it below. A nonce
    // repeated under one key would break GCM, so without random bytes nothing is enciphered.
    if (RAND_bytes(out.data(), kNonceBytes) != 1) {
        throw std::runtime_error("no random bytes for the payload's nonce");
    }
    Context context(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    // The first init picks the cipher alone, so the nonce length is set before key and nonce go
    // in. GCM adds no padding, so the tag starts right behind the cipher text; it can be read only
    // after the final step. A 5-byte text fills 12 + 5 + 16 = 33 bytes, or 44 characters.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, _key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + kNonceBytes, &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + kNonceBytes + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes,
                            out.data() + kNonceBytes + plain.size()) != 1) {
        throw std::runtime_error("the payload could not be enciphered");
    }
    return Base64(out);
}

std::optional<std::string> AesGcmPayloadCipher::Decrypt(std::string_view cipher) const {
    const auto bytes = FromBase64(cipher);
    // 28 bytes are the least, the nonce and tag of an empty text; with fewer, the unsigned length
    // below would wrap round.
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes) {
        return std::nullopt;
    }
    const std::size_t length = bytes->size() - kNonceBytes - kTagBytes;
    std::string plain(length, '\0');
    std::vector<std::uint8_t> tag(bytes->end() - kTagBytes, bytes->end());
    Context context(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    // The update writes plain text that is not yet verified. The final step compares the tag,
    // which must be set before it, and on a mismatch the text is dropped.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, _key.data(), bytes->data()) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                          bytes->data() + kNonceBytes, static_cast<int>(length)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) !=
            1) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace tj

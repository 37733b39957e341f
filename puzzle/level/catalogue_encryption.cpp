/*
 * Validates two hexadecimal key pairs when the asset is read, then uses them to turn the
 * enciphered catalogue into text.
 */
#include "puzzle/level/catalogue_encryption.h"

#include "engine/scene/fields.h"
#include "framework/logging/game_log.h"
#include "puzzle/levels/catalogue_cipher.h"

namespace tj {

void QuorvelUtility_Encryption::Describe(Fields& fields) {
    fields("key", _key);
    fields("iv", _iv);
    fields("fallbackKey", _fallbackKey);
    fields("fallbackIv", _fallbackIv);
    if (fields.GetMode() == Fields::Mode::Read) {
        // Checked only on reading, so bad settings fail at load. The 64 digits make the 32-byte
        // AES-256 key and the 32 digits the 16-byte CBC vector.
        if (!CipherKeyPair::FromHex(_key, _iv) || !CipherKeyPair::FromHex(_fallbackKey, _fallbackIv)) {
            throw fields.Error("a key pair is 64 and 32 hexadecimal digits");
        }
    }
}

std::optional<std::string> QuorvelUtility_Encryption::DecryptFromBytes(
    std::span<const std::uint8_t> bytes) const {
    const auto primary = CipherKeyPair::FromHex(_key, _iv);
    const auto fallback = CipherKeyPair::FromHex(_fallbackKey, _fallbackIv);
    // Both pairs must parse, even when the first alone would open the bytes.
    if (!primary || !fallback) {
        return std::nullopt;
    }
    const CatalogueCipher cipher(*primary, *fallback);
    auto deciphered = cipher.Decrypt(bytes);
    if (!deciphered) {
        return std::nullopt;
    }
    if (deciphered->UsedFallback) {
        Log::Warning("Used fallback key for decryption", "", 0);
    }
    return std::move(deciphered->Text);
}

}  // namespace tj

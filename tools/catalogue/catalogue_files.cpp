/*
 * Loads the catalogue asset as text: the settings file gives two key pairs, the asset gives raw
 * bytes, and the cipher turns them into text. Failures come back as an empty optional, with the
 * reason in the error string where a function takes one.
 */
#include "tools/catalogue/catalogue_files.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <iterator>

namespace tj::catalogue {

std::optional<CatalogueCipher> ReadCipher(const std::string& settingsPath, std::string& error) {
    // A missing file, bad YAML or an absent entry throws inside this block, and the handler turns
    // each into the same kind of error as a malformed key.
    try {
        const YAML::Node root = YAML::LoadFile(settingsPath);
        const YAML::Node node = root["LevelsEncryption"];
        const auto primary =
            CipherKeyPair::FromHex(node["key"].as<std::string>(), node["iv"].as<std::string>());
        const auto fallback = CipherKeyPair::FromHex(node["fallbackKey"].as<std::string>(),
                                                     node["fallbackIv"].as<std::string>());
        // Both pairs must parse, even if the first alone would do for the asset.
        if (!primary || !fallback) {
            error = settingsPath + ": a key is not 64 hex digits or an iv not 32";
            return std::nullopt;
        }
        return CatalogueCipher(*primary, *fallback);
    } catch (const YAML::Exception& exception) {
        error = settingsPath + ": " + exception.what();
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // Stream buffer iterators copy every byte, whitespace included. An empty file gives an empty
    // vector, not a failure.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // If the file did not open, this writes nothing and the stream stays failed, so the result is
    // false.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<std::string> ReadCatalogueText(const std::string& assetPath, const std::string& settingsPath,
                                             std::string& error) {
    const auto cipher = ReadCipher(settingsPath, error);
    if (!cipher) {
        // ReadCipher has already filled in the error.
        return std::nullopt;
    }
    const auto bytes = ReadBytes(assetPath);
    if (!bytes) {
        error = assetPath + ": cannot be read";
        return std::nullopt;
    }
    auto text = cipher->Decrypt(*bytes);
    if (!text) {
        error = assetPath + ": neither key pair deciphers it";
        return std::nullopt;
    }
    return std::move(text->Text);
}

}  // namespace tj::catalogue

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/trackable.h"

namespace tj {

class HttpClient;
class MainQueue;

/// Where downloadable art comes from. A file is named by its address ("Backgrounds/7[2]" is
/// "Backgrounds/7/2.png"). `Local` gives the copy on this device, if there is one; `Fetch` brings the file
/// here, reporting progress, and answers on the main thread.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    [[nodiscard]] virtual std::optional<std::filesystem::path> Local(const std::string& file) const = 0;
    virtual void Fetch(const std::string& file, const Trackable& owner, std::function<void(float)> onProgress,
                       std::function<void(bool)> onDone) = 0;
};

/// Downloadable art in a folder of this device: everything there is already "downloaded".
class FolderContentSource final : public ContentSource {
public:
    explicit FolderContentSource(std::filesystem::path folder) : _folder(std::move(folder)) {}
    [[nodiscard]] std::optional<std::filesystem::path> Local(const std::string& file) const override;
    void Fetch(const std::string& file, const Trackable& owner, std::function<void(float)> onProgress,
               std::function<void(bool)> onDone) override;

private:
    std::filesystem::path _folder;
};

/// Downloadable art under a web address, kept in a cache folder once fetched.
class WebContentSource final : public ContentSource, public Trackable {
public:
    WebContentSource(HttpClient& http, std::string baseUrl, std::filesystem::path cache);
    [[nodiscard]] std::optional<std::filesystem::path> Local(const std::string& file) const override;
    void Fetch(const std::string& file, const Trackable& owner, std::function<void(float)> onProgress,
               std::function<void(bool)> onDone) override;

private:
    HttpClient& _http;
    std::string _baseUrl;
    std::filesystem::path _cache;
};

/// The file of an address: "[i]" becomes a folder step, and ".png" is added.
[[nodiscard]] std::string ContentFileOf(const std::string& address);

}  // namespace tj

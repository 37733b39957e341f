/*
 * Logs and numbers each link before handing it to the platform's launcher, with `LinkOpener`
 * passing on the link from its data.
 */
#include "framework/utils/url_opener.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/systems/platform_access.h"
#include "platform/device/link_launcher.h"

namespace tj {
namespace {

// Shared by all openings in the process, and atomic so that concurrent calls get different
// numbers.
std::atomic<int> counter{1};

}  // namespace

void UrlOpener::Open(World& world, const std::string& url) {
    if (url.empty()) {
        CoreLogger.Log("Attempted to open an empty URL.", LogSeverity::Warning);
        return;
    }
    // The number is used up even when no launcher is available: the log entry appears, but nothing
    // opens.
    const int number = counter++;
    CoreLogger.Log(fmt::format("Opening URL: {} (Counter: {})", url, number), LogSeverity::Info);
    if (auto* access = PlatformAccess::Of(world); access != nullptr && access->links != nullptr) {
        access->links->OpenLink(url + "?i=" + std::to_string(number));
    }
}

void LinkOpener::Describe(Fields& fields) {
    fields("link", _link);
    fields.Call("OpenLink", [this] { OpenLink(); });
}

void LinkOpener::OpenLink() {
    UrlOpener::Open(GetWorld(), _link);
}

}  // namespace tj

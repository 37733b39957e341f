/*
 * Reads named settings from the world. The local Find returns the module only if it exists and
 * declares the name, so each reader needs a single null test to choose between the setting and its
 * fallback.
 */
#include "services/service_settings.h"

#include "engine/scene/world.h"
#include "platform/settings/settings.h"

namespace tj {
namespace {

const Settings* Find(const World& world, std::string_view name) {
    const auto* settings = world.Find<Settings>();
    return settings != nullptr && settings->Has(name) ? settings : nullptr;
}

}  // namespace

std::string ServiceSettings::Text(const World& world, std::string_view name, std::string fallback) {
    const auto* settings = Find(world, name);
    return settings != nullptr ? settings->Text(name) : fallback;
}

bool ServiceSettings::Flag(const World& world, std::string_view name, bool fallback) {
    const auto* settings = Find(world, name);
    return settings != nullptr ? settings->Flag(name) : fallback;
}

double ServiceSettings::Number(const World& world, std::string_view name, double fallback) {
    const auto* settings = Find(world, name);
    if (settings == nullptr) {
        return fallback;
    }
    // A whole-number default declares an int; anything else a double.
    try {
        return settings->Double(name);
    } catch (const SettingsError&) {
        // A setting declared as 3 arrives here and is returned as 3.0. An error thrown by Int
        // itself goes on to the caller.
        return settings->Int(name);
    }
}

}  // namespace tj

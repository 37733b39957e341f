#include "puzzle/level/levels_configurable.h"

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/systems/platform_access.h"
#include "platform/remote/remote_config_service.h"
#include "puzzle/levels/overwrote_levels_json.h"

namespace tj {

std::string OverwroteLevelsSerializer::Serialize(const OverwroteLevels& value) const {
    return OverwroteLevelsToText(value);
}

OverwroteLevels OverwroteLevelsSerializer::Deserialize(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    auto levels = ParseOverwroteLevels(text);
    if (!levels) {
        throw SerializerError("not an override list");
    }
    return std::move(*levels);
}

void LevelsConfigurable::Describe(Fields& fields) {
    ReactiveVariable_CustomSerialized::Describe(fields);
    fields("configName", _configName);
    fields("onFetch", _onFetch);
}

void LevelsConfigurable::OnEnable() {
    ReactiveVariable_CustomSerialized::OnEnable();
    Sync();
    if (_onFetch) {
        _onFetch->Subscribe(*this, [this](bool) { Sync(); });
    }
}

void LevelsConfigurable::OnDisable() {
    if (_onFetch) {
        _onFetch->Unsubscribe(*this);
    }
}

void LevelsConfigurable::Sync() {
    const auto* access = PlatformAccess::Of(GetWorld());
    if (access != nullptr && access->remoteConfig != nullptr) {
        Sync(access->remoteConfig->Text(_configName));
    }
}

void LevelsConfigurable::Sync(std::string_view remoteText) {
    if (remoteText.empty()) {
        return;
    }
    if (auto levels = ParseOverwroteLevels(remoteText)) {
        SetValue(std::move(*levels));
    } else {
        Log::Warning("The override levels could not be read; the previous list stays.", "LevelsConfigurable",
                     0);
    }
}

}  // namespace tj

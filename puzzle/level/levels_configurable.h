#pragma once

#include <string>
#include <string_view>

#include "framework/variables/persistent_variable.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class BoolEvent;

/// The stored text of the override levels: {"overwroteLevels":[{"Level","Seed","Bottles"}]}.
struct OverwroteLevelsSerializer {
    [[nodiscard]] std::string Serialize(const OverwroteLevels& value) const;
    [[nodiscard]] OverwroteLevels Deserialize(std::string_view text) const;
};

/// The levels that remote configuration puts in place of catalogue levels. It reads its remote value when it
/// is enabled and after every fetch; an empty or unreadable text keeps the list it has. A lookup uses an
/// override only when it passes the level rules.
///
/// Data: `configName` (the remote name, also its storage key when none is set), `onFetch`, and the
/// variable's.
class LevelsConfigurable final
    : public ReactiveVariable_CustomSerialized<OverwroteLevels, OverwroteLevelsSerializer> {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the remote text, when there is one that reads.
    void Sync();
    void Sync(std::string_view remoteText);
    [[nodiscard]] const std::string& ConfigName() const { return _configName; }

private:
    std::string _configName = "overwroteLevels";
    Ref<BoolEvent> _onFetch;
};

}  // namespace tj

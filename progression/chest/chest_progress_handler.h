#pragma once

#include <map>
#include <optional>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class DictionaryVariable_Configurable;
class IntVariable;
class SimpleEvent;
class WinChestHandler;

/// How many points the next chest needs, by the number of chests collected so far: the first key of the
/// table (in key order) that is at least the chest number chooses, the largest key when none is. The table
/// is tuned remotely; an empty table or a threshold under 1 keeps the threshold that was in force.
///
/// Data: `chestNumber`, `chestProgressData`, `onChestCollected`, `onSystemsInitialized`, `winChestHandler`.
class ProgressHandler final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetChestProgress();
    void IncreaseChestNumber();
    /// The threshold a table gives for a chest number; none for an empty table.
    [[nodiscard]] static std::optional<int> ThresholdFor(const std::map<int, int>& table, int chestNumber);

private:
    Ref<IntVariable> _chestNumber;
    Ref<DictionaryVariable_Configurable> _chestProgressData;
    Ref<SimpleEvent> _onChestCollected;
    Ref<SimpleEvent> _onSystemsInitialized;
    Ref<WinChestHandler> _winChestHandler;
};

}  // namespace tj

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tj {

class BottleClickEvent;
class BottleController;
class SelectionAlgorithm;

/// Receives every bottle click, ignores blocked bottles and hands the rest to the current selection
/// policy. The inversion power-up swaps its own policy in and back; tutorials and hints block bottles.
class BottleSelector final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSelectionAlgorithm(SelectionAlgorithm* selectionAlgorithm);
    void SetDefaultSelectionAlgorithm();
    void BlockBottle(BottleController* bottleController);
    void UnblockBottle(BottleController* bottleController);
    void BlockAllBottles();
    void UnblockAllBottles();
    [[nodiscard]] bool IsBottleBlocked(const BottleController* bottleController) const;
    void OnBottleSelectClick(BottleController* bottleController);

    [[nodiscard]] SelectionAlgorithm* CurrentSelectionAlgorithm() const { return _current.Get(); }
    [[nodiscard]] SelectionAlgorithm* DefaultSelectionAlgorithm() const {
        return _defaultSelectionAlgorithm.Get();
    }

private:
    Ref<BottleClickEvent> _onBottleClick;
    Ref<SelectionAlgorithm> _defaultSelectionAlgorithm;
    std::vector<Ref<BottleController>> _blockedBottles;
    Ref<SelectionAlgorithm> _current;
};

}  // namespace tj

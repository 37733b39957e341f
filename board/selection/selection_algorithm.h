#pragma once

#include "engine/scene/component.h"

namespace tj {

class BallHighlighter;
class BoolVariable;
class BottleController;
class BottleControllerVariable;
class BottleManager;
class BottleSelectedEvent;
class IntVariable;
class SimpleEvent;

/// The base of the selection policies: what a tap on a bottle does. It holds the shared selection (the
/// selected source bottle, read by the board manager, the lift, the hints and the tutorials) and the
/// counters a pour raises when it starts, and offers the shared steps of selecting a bottle (its top run
/// rises) and dropping the selection (the run falls back).
class SelectionAlgorithm : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Select(BottleController& bottleController) = 0;
    virtual void OnAlgorithmSelected() = 0;
    virtual void OnAlgorithmDeselected() = 0;
    /// Drops the selection unless a pour is in flight (the bottle theme changed).
    virtual void Deselect();
    virtual void SelectBottle(BottleController* bottleController);
    virtual void DeselectBottle();

    [[nodiscard]] int IndexInArray(const BottleController* bottleController) const;
    [[nodiscard]] BottleManager& GetBottleManager() const { return *_bottleManager; }
    [[nodiscard]] BottleController* SelectedBottleController() const;

protected:
    Ref<BoolVariable> _canPause;
    Ref<BoolVariable> _canSelectBottle;
    Ref<BoolVariable> _isTransferring;
    Ref<IntVariable> _transferringBottles;
    Ref<BottleControllerVariable> _selectedBottleController;
    Ref<SimpleEvent> _onBottleDeselected;
    Ref<BottleSelectedEvent> _onBottleSelected;
    Ref<BallHighlighter> _highlighter;
    Ref<BottleManager> _bottleManager;
};

}  // namespace tj

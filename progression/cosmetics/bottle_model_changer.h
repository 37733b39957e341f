#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tj {

class BottleModelChangedEvent;
class SimpleEvent;
class StringVariable;
class ThemesManager;

/// Puts the selected bottle theme on the board: whenever the selection changes and at every level start it
/// tells the board the theme's number, and the board lays its bottles, pictures and ball places out for it.
/// A theme whose art is not in memory is not applied: the selection goes back to the theme on the bottles.
///
/// Data: `themesManager`, `currentBottleModel` (the selected address), `onBottleModelChanged`,
/// `onLevelStarted`.
class BottleModelChanger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeBottleModel();
    [[nodiscard]] const std::string& ActualBottleModel() const { return _actualBottleModel; }

private:
    Ref<ThemesManager> _themesManager;
    Ref<StringVariable> _currentBottleModel;
    Ref<BottleModelChangedEvent> _onBottleModelChanged;
    Ref<SimpleEvent> _onLevelStarted;
    std::string _actualBottleModel;
};

}  // namespace tj

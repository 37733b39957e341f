/*
 * Turns the stored theme address into a theme number and announces it, both when the selection
 * changes and at each level start. The last address whose theme was in memory is remembered as the
 * fallback.
 */
#include "progression/cosmetics/bottle_model_changer.h"

#include "board/views/board_events.h"
#include "engine/scene/fields.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/unlock_records.h"

namespace tj {

void BottleModelChanger::Describe(Fields& fields) {
    fields("themesManager", _themesManager);
    fields("currentBottleModel", _currentBottleModel);
    fields("onBottleModelChanged", _onBottleModelChanged);
    fields("onLevelStarted", _onLevelStarted);
}

void BottleModelChanger::OnEnable() {
    if (_currentBottleModel) {
        _currentBottleModel->Subscribe(*this, [this] { ChangeBottleModel(); });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { ChangeBottleModel(); });
    }
}

void BottleModelChanger::OnDisable() {
    if (_currentBottleModel) {
        _currentBottleModel->Unsubscribe(*this);
    }
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
}

void BottleModelChanger::ChangeBottleModel() {
    if (!_currentBottleModel) {
        return;
    }
    const std::string selected = _currentBottleModel->Value();
    // A stored address without a number stands for the first theme.
    const int theme = AddressNumber(selected).value_or(1);
    // Without a themes manager there is nothing to ask, so the theme counts as present.
    const bool inMemory = !_themesManager || _themesManager->GetTheme(theme) != nullptr;
    if (!inMemory) {
        // Writing the old address back can re-enter this method through the subscription. The
        // inequality test ends that cycle if the old theme is gone too, and with no earlier
        // address the selection stays as it is.
        if (!_actualBottleModel.empty() && _actualBottleModel != selected) {
            _currentBottleModel->SetValue(_actualBottleModel);
        }
        return;
    }
    _actualBottleModel = selected;
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Invoke(theme);
    }
}

}  // namespace tj

/*
 * Resolves the stored selection to a ball set and a colour code to a sprite in that set, and turns
 * a theme address into a bottle type number. Sprite lookups read the selection afresh on each
 * call, so a stored index takes effect at once. Switching sets also raises the bottle model event
 * with the current theme's type, which lets listeners lay the board out again.
 */
#include "board/views/ball_models_display_controller.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "board/views/ball_model_set.h"
#include "board/views/board_events.h"
#include "engine/scene/fields.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void BallModelsDisplayController::Describe(Fields& fields) {
    fields("ballSets", _ballSets);
    fields("selectedBallModel", _selectedBallModel);
    fields("selectedBottleModel", _selectedBottleModel);
    fields("onBottleModelChanged", _onBottleModelChanged);
    fields("ballTemplate", _ballTemplate);
}

void BallModelsDisplayController::OnEnable() {
    if (_ballSets.empty()) {
        throw std::logic_error("BallModelsDisplayController needs at least one ball set");
    }
}

int BallModelsDisplayController::SelectedIndex() const {
    const int count = static_cast<int>(_ballSets.size());
    const int index = _selectedBallModel ? _selectedBallModel->Value() : 0;
    // An index outside the list, such as 5 with three sets, falls back to 0, so BallSet needs only
    // the non-empty list that OnEnable insists on.
    return index < 0 || index >= count ? 0 : index;
}

BallModelSet* BallModelsDisplayController::BallSet() const {
    return _ballSets[static_cast<std::size_t>(SelectedIndex())].Get();
}

const Sprite* BallModelsDisplayController::GetBallSpriteByColor(int code) const {
    const BallModelSet* set = BallSet();
    const Sprite* sprite = set != nullptr ? set->SpriteFor(code) : nullptr;
    if (sprite == nullptr) {
        throw std::runtime_error("No ball model found associated with that color.");
    }
    return sprite;
}

void BallModelsDisplayController::SetBallSet(int index) {
    if (_selectedBallModel) {
        _selectedBallModel->SetValue(index);
    }
    // Raised after the index is stored, so a listener that reads the variable sees the new set.
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Invoke(
            BottleTypeOf(_selectedBottleModel ? _selectedBottleModel->Value() : ""));
    }
}

// "a/3x" gives 3, as parsing stops at the first non-digit; "a/x" or a number too big for int gives
// 1.
int BottleTypeOf(const std::string& themeAddress) {
    const auto slash = themeAddress.find('/');
    if (slash == std::string::npos) {
        return 1;
    }
    int type = 0;
    const char* begin = themeAddress.data() + slash + 1;
    const char* end = themeAddress.data() + themeAddress.size();
    const auto [next, error] = std::from_chars(begin, end, type);
    if (error != std::errc{} || next == begin) {
        return 1;
    }
    return type;
}

}  // namespace tj

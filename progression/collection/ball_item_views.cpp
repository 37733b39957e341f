/*
 * Fills the cells of the ball collection. The views share one routine that puts sprites into
 * images, and add their own marks around it: a highlight for the chosen set, or a price and level
 * for a locked one. Unset references are skipped, so a cell may leave out parts.
 */
#include "progression/collection/ball_item_views.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/localization/localization_system.h"

namespace tj {

std::string CoinsText(int coins) {
    return std::to_string(coins) + "<sprite name=\"icons/coin\">";
}

void UI_BallItemView::Describe(Fields& fields) {
    fields("images", _images);
}

void UI_BallItemView::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UI_BallItemView::Fill(const std::vector<const Sprite*>& sprites) {
    // Stops at the shorter list. With five images and three sprites, the last two images keep what
    // they showed before; surplus sprites are ignored.
    for (std::size_t k = 0; k < _images.size() && k < sprites.size(); ++k) {
        if (_images[k]) {
            _images[k]->SetSprite(sprites[k]);
        }
    }
}

void UI_BallItemUnlocked::Describe(Fields& fields) {
    // The base call keeps `images` among the fields of the derived view.
    UI_BallItemView::Describe(fields);
    fields("highlight", _highlight);
}

void UI_BallItemUnlocked::SetData(const std::vector<const Sprite*>& sprites, bool selected) {
    if (_highlight) {
        _highlight->GetNode().SetActive(selected);
    }
    Fill(sprites);
}

void UI_BallItemLocked::Describe(Fields& fields) {
    UI_BallItemView::Describe(fields);
    fields("coinsText", _coinsText);
    fields("levelsText", _levelsText);
    fields("coinsContainer", _coinsContainer);
    fields("levelsContainer", _levelsContainer);
    fields("localizationSystem", _localizationSystem);
}

void UI_BallItemLocked::SetData(const std::vector<const Sprite*>& sprites, int coins, int level) {
    Fill(sprites);
    // Plates and texts are switched separately because either reference may be unset. A price or
    // level of 0 or less hides its part.
    if (_coinsContainer) {
        _coinsContainer->GetNode().SetActive(coins > 0);
    }
    if (_levelsContainer) {
        _levelsContainer->GetNode().SetActive(level > 0);
    }
    if (_coinsText) {
        _coinsText->GetNode().SetActive(coins > 0);
        if (coins > 0) {
            _coinsText->SetText(CoinsText(coins));
        }
    }
    if (_levelsText) {
        _levelsText->GetNode().SetActive(level > 0);
        if (level > 0) {
            // Without a localization system the bare number is shown, so level 12 reads "12".
            _levelsText->SetText(_localizationSystem ? _localizationSystem->LocalizeFormatted(
                                                           "lvl", TextCase::Capitalized, {level})
                                                     : std::to_string(level));
        }
    }
}

}  // namespace tj

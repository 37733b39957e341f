#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/render/sprites.h"
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"

namespace tj {

class Image;
class IntVariable;
class Label;
class LoadLevelEvent;
class Rect;
class UIStateBase;

/// A level's button on the map. Levels up to the furthest one are reached and show the normal button; the
/// furthest one also shows its glow; levels beyond it are grey and take no taps. Tapping a reached level
/// plays it: the gameplay screen opens and the level loads, an earlier level on the replay record so the
/// furthest level's saved board stays as it was. A button without a level (below 1) does nothing.
///
/// Data: `levelVariable` (the furthest level), `gameStartSFX`, `onLoadLevel`, `gameplayUIState`, `texts`,
/// `buttonImage`, `greenShadow` (the glow of the furthest level), `grayButtonSprite`, `normalButtonSprite`,
/// `textNormalColor`, `textGrayColor`.
class UI_MapLevelButton final : public ButtonElement {
public:
    void Describe(Fields& fields) override;

    void SetLevel(int level);
    void UpdateView();
    [[nodiscard]] int Level() const { return _level; }
    /// Whether a tap would play the level.
    [[nodiscard]] bool Reached() const;

protected:
    void OnButtonClick() override;

private:
    Ref<IntVariable> _levelVariable;
    SoundRef _gameStartSFX;
    Ref<LoadLevelEvent> _onLoadLevel;
    Ref<UIStateBase> _gameplayUIState;
    std::vector<Ref<Label>> _texts;
    Ref<Image> _buttonImage;
    Ref<Rect> _greenShadow;
    SpriteRef _grayButtonSprite;
    SpriteRef _normalButtonSprite;
    Color _textNormalColor = Color::Rgb(0xFFFFFF);
    Color _textGrayColor = Color::Rgb(0xD8D2FF);
    int _level = 0;
};

}  // namespace tj

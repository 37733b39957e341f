#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class Label;
class Rect;

/// The helper character's speech: two bubbles that take turns, so a new line pops up while the last one
/// shrinks away, and the character that slides in from the left edge and back out.
///
/// Data: `textContainer1`, `textContainer2` (the bubbles), `textsContainer1`, `textsContainer2` (their
/// labels), `diceHelper` (the character's rectangle), `diceHelperMoveDuration`, `textPanelScaleDuration`.
class TutorialTextPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The character slides in (anchored x 0) or out beyond the left edge.
    [[nodiscard]] Sequence SetStateHelper(bool visible);
    /// The bubble not shown last takes `text` and grows while the other shrinks.
    [[nodiscard]] Sequence SetPanelText(const std::string& text);
    [[nodiscard]] Sequence HideTextPanel();
    [[nodiscard]] Sequence HideTextBothTextPanels();
    /// Kills the panel's own running sequence and hides both bubbles, then the character.
    [[nodiscard]] Sequence HideBothTextPanelsSequence();
    [[nodiscard]] Sequence HideHelper();

    /// 0 when no bubble shows, else the one shown last (1 or 2).
    [[nodiscard]] int ActiveContainer() const { return _activeContainer; }

private:
    [[nodiscard]] Rect* Container(int number) const;
    void SetTexts(int number, const std::string& text);
    void ZeroBoth();

    Ref<Rect> _textContainer1;
    Ref<Rect> _textContainer2;
    std::vector<Ref<Label>> _textsContainer1;
    std::vector<Ref<Label>> _textsContainer2;
    Ref<Rect> _diceHelper;
    float _diceHelperMoveDuration = 0.35f;
    float _textPanelScaleDuration = 0.25f;

    Sequence _sequence;
    int _activeContainer = 0;
};

}  // namespace tj

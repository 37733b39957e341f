#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Image;
class IntEvent;
class IntVariable;
class Label;

/// Shows an int variable on the label of its node as a number, or put into `context` as {0}, while it is
/// enabled and after every change.
///
/// Data: `variable`, `context`.
class UI_TextVariableDisplayInt final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Ref<IntVariable> _variable;
    std::string _context;
};

/// Shows "v" and the game's version on the label of its node.
class UI_VersionText final : public Component {
public:
    void Start() override;
};

/// One star of a rating: empty while fewer stars than its place are chosen, full from there on.
///
/// Data: `onStarSelected`, `image`, `emptyStar`, `fullStar`, `starIndex`.
class UI_ReviewStar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<IntEvent> _onStarSelected;
    Ref<Image> _image;
    SpriteRef _emptyStar;
    SpriteRef _fullStar;
    int _starIndex = 1;
};

}  // namespace tj

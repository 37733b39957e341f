#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Rect;
class SafeAreaSystem;

/// Shrinks every child of a column evenly (never grows them) so that all of them fit its rectangle: the
/// widest child fits its width, and all of them with the column's padding and spacing fit its height.
/// It works with the column layout on the same node and follows it every frame.
class VerticalLayoutGroupScaleChildren final : public Component {
public:
    void Update(float deltaSeconds) override;
    /// The scale the children get now.
    [[nodiscard]] float ChildScale() const;
};

/// Shrinks a block (the gameplay's board frame) when the safe area leaves it less height than it has, so it
/// keeps clear of a banner or a notch; it never grows it. It measures at its first frame and follows every
/// change of the safe area.
///
/// Data: `safeArea`, `safeAreaRect`, `parentRect`, `bottomPadding`.
class SafeAreaAdjuster final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void Adjust();

private:
    Ref<SafeAreaSystem> _safeArea;
    Ref<Rect> _safeAreaRect;
    Ref<Rect> _parentRect;
    float _bottomPadding = 0;
    float _height = 0;
    bool _subscribed = false;
};

}  // namespace tj

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Rect;
class SafeAreaSystem;

/// Fits its rectangle to the safe area: its anchors become the safe area's edges as fractions of the screen,
/// and follow every change (an inset, a banner, a resize). Put the controls that must stay clear of a notch
/// or a banner below it, anchored to its edges.
///
/// Data: `safeAreaSystem`.
class SafeAreaBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddSafeAreaSystem(SafeAreaSystem& system) { _safeAreaSystem = system; }
    void Apply();

private:
    Ref<SafeAreaSystem> _safeAreaSystem;
};

/// Grows a header or footer into the unsafe strip at its edge of the screen, once, at its first frame, so
/// its background reaches the very edge while what it holds stays in the safe area.
///
/// Data: `safeAreaSystem`, `screenPosition` (None, Top, Bottom).
class StretchToFillUnsafeArea final : public Component {
public:
    enum class ScreenPosition { None = 0, Top = 1, Bottom = 2 };
    static constexpr float kEpsilon = 0.01f;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<SafeAreaSystem> _safeAreaSystem;
    ScreenPosition _screenPosition = ScreenPosition::None;
};

/// Lengthens the bottom bar's background by the screen's bottom inset, at start, so it reaches the lower
/// edge.
///
/// Data: `safeAreaSystem`.
class UI_BottomBackgroundExtension final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<SafeAreaSystem> _safeAreaSystem;
};

/// Grows a rectangle by `units` towards the top (keeping its bottom edge) or the bottom (keeping its top).
void GrowRect(Rect& rect, float units, bool towardsTop);

}  // namespace tj

/*
 * Fits rectangles to the safe area in two ways. SafeAreaBehaviour turns the current area, banner
 * included, into anchors and does so again on every change signal. The other two components run
 * once at Start and use GrowRect to lengthen a rectangle by the platform's inset, which leaves the
 * banner out.
 */
#include "framework/shell/safe_area/safe_area_behaviour.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "framework/shell/safe_area/safe_area_system.h"

namespace tj {

// The anchored position places the pivot, so it must shift by the pivot's share of the growth to
// keep the opposite edge still. With pivot 0.5, height 100, y 0 and 20 units towards the top, the
// height becomes 120 and y becomes 10: the bottom edge stays at -50 and the top goes from 50 to
// 70.
void GrowRect(Rect& rect, float units, bool towardsTop) {
    const float pivot = rect.Pivot().y;
    const glm::vec2 position = rect.AnchoredPosition();
    rect.SetHeight(rect.Height() + units);
    rect.SetAnchoredPosition(
        {position.x, towardsTop ? position.y + pivot * units : position.y - (1 - pivot) * units});
}

void SafeAreaBehaviour::Describe(Fields& fields) {
    fields("safeAreaSystem", _safeAreaSystem);
}

void SafeAreaBehaviour::OnEnable() {
    if (!_safeAreaSystem) {
        return;
    }
    _safeAreaSystem->onSafeAreaChanged.Connect(*this, [this] { Apply(); });
    // Before initialization there is no computed area to read, so the first fit waits for the
    // system. On a later enable, this call catches up with changes missed while disabled.
    if (_safeAreaSystem->Initialized()) {
        Apply();
    } else {
        _safeAreaSystem->onSystemInitialized.Connect(*this, [this] { Apply(); });
    }
}

void SafeAreaBehaviour::OnDisable() {
    if (_safeAreaSystem) {
        _safeAreaSystem->onSafeAreaChanged.DisconnectOwner(*this);
        _safeAreaSystem->onSystemInitialized.DisconnectOwner(*this);
    }
}

void SafeAreaBehaviour::Apply() {
    auto* rect = GetNode().GetComponent<Rect>();
    if (rect == nullptr || !_safeAreaSystem) {
        return;
    }
    const ScreenRect& area = _safeAreaSystem->GetSafeArea();
    const glm::vec2 screen = _safeAreaSystem->ScreenSize();
    // A screen without size would make the divisions below yield infinities or NaN as anchors.
    if (screen.x <= 0 || screen.y <= 0) {
        return;
    }
    // On a 1080 x 1920 screen, an area with y 96 and height 1728 gives vertical anchors of 0.05
    // and 0.95.
    rect->SetAnchors({area.x / screen.x, area.y / screen.y},
                     {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

void StretchToFillUnsafeArea::Describe(Fields& fields) {
    fields("safeAreaSystem", _safeAreaSystem);
    fields.Enum(
        "screenPosition", _screenPosition,
        {{"None", ScreenPosition::None}, {"Top", ScreenPosition::Top}, {"Bottom", ScreenPosition::Bottom}});
}

void StretchToFillUnsafeArea::Start() {
    auto* rect = GetNode().GetComponent<Rect>();
    if (rect == nullptr || !_safeAreaSystem || _screenPosition == ScreenPosition::None) {
        return;
    }
    const ScreenRect area = _safeAreaSystem->PlatformSafeArea();
    const glm::vec2 screen = _safeAreaSystem->ScreenSize();
    const float unitsPerPixel = 1.0f / _safeAreaSystem->PixelsPerUnit();
    // Insets are in pixels and GrowRect takes design units. At 0.5 pixels per unit the screen is
    // 960 high; an area with y 20 and height 900 leaves 40 pixels on top, which is 80 units.
    const float top = screen.y - area.height - area.y;
    const float bottom = area.y;
    if (_screenPosition == ScreenPosition::Top && top >= kEpsilon) {
        GrowRect(*rect, top * unitsPerPixel, true);
    } else if (_screenPosition == ScreenPosition::Bottom && bottom >= kEpsilon) {
        GrowRect(*rect, bottom * unitsPerPixel, false);
    }
}

void UI_BottomBackgroundExtension::Describe(Fields& fields) {
    fields("safeAreaSystem", _safeAreaSystem);
}

void UI_BottomBackgroundExtension::Start() {
    auto* rect = GetNode().GetComponent<Rect>();
    if (rect == nullptr || !_safeAreaSystem) {
        return;
    }
    // The area is measured from the bottom left, so its y is the bottom inset itself.
    const float bottom = _safeAreaSystem->PlatformSafeArea().y;
    if (bottom > 0) {
        GrowRect(*rect, bottom / _safeAreaSystem->PixelsPerUnit(), false);
    }
}

}  // namespace tj

/*
 * Scales nodes down to fit the space they have. The column component works out one scale for all
 * its children and applies it every frame; the safe-area component measures its block once in
 * `Start`, then rescales it whenever the safe area reports a change. Both cap the scale at 1.
 */
#include "framework/shell/components/layout_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "framework/logging/log.h"
#include "framework/shell/safe_area/safe_area_system.h"

namespace tj {

// Takes the smallest of the width ratio, the height ratio and 1. In a 300 by 400 column with 20 of
// padding in total and spacing 10, three children of 200 by 150 give 300 / 200 = 1.5 and (400 - 20
// - 20) / 450 = 0.8, so the scale is 0.8.
float VerticalLayoutGroupScaleChildren::ChildScale() const {
    const auto* rect = GetNode().GetComponent<Rect>();
    if (rect == nullptr) {
        return 1;
    }
    const auto* layout = GetNode().GetComponent<LinearLayout>();
    const float padding = layout != nullptr ? layout->Padding().top + layout->Padding().bottom : 0.0f;
    const float spacing = layout != nullptr ? layout->Spacing() : 0.0f;
    float widest = 0;
    float heights = 0;
    int count = 0;
    for (const auto& child : GetNode().Children()) {
        if (const auto* childRect = child->GetComponent<Rect>()) {
            widest = std::max(widest, childRect->Width());
            heights += childRect->Height();
            ++count;
        }
    }
    // A zero width or height leaves that side no bound, rather than dividing by nothing.
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const float byWidth = widest > 0 ? rect->Width() / widest : kUnbounded;
    const float byHeight =
        heights > 0
            ? (rect->Height() - padding - spacing * static_cast<float>(std::max(count - 1, 0))) / heights
            : kUnbounded;
    // Padding and spacing larger than the column make the height ratio negative, hence the floor
    // of 0. With no measurable children both ratios are infinite and the result is 1.
    return std::max(0.0f, std::min({byWidth, byHeight, 1.0f}));
}

void VerticalLayoutGroupScaleChildren::Update(float) {
    const float scale = ChildScale();
    for (const auto& child : GetNode().Children()) {
        // Children already at this scale are not written again each frame.
        if (child->LocalScale() != glm::vec2(scale)) {
            child->SetLocalScale(scale);
        }
    }
}

void SafeAreaAdjuster::Describe(Fields& fields) {
    fields("safeArea", _safeArea);
    fields.Required("safeAreaRect", _safeAreaRect);
    fields.Required("parentRect", _parentRect);
    fields("bottomPadding", _bottomPadding);
}

void SafeAreaAdjuster::Start() {
    // This height is the fixed reference for every later adjustment. Without a rectangle it stays
    // 0 and `Adjust` does nothing.
    if (auto* rect = GetNode().GetComponent<Rect>()) {
        _height = rect->Height();
    }
    if (_safeArea && !_subscribed) {
        _subscribed = true;
        _safeArea->onSafeAreaChanged.Connect(*this, [this] { Adjust(); });
    }
    Adjust();
}

void SafeAreaAdjuster::OnDisable() {
    // Once disabled it stops following, and enabling it again does not resume: the block keeps its last size.
    if (_safeArea) {
        _safeArea->onSafeAreaChanged.DisconnectOwner(*this);
    }
}

void SafeAreaAdjuster::Adjust() {
    try {
        if (_height <= 0 || !_safeAreaRect || !_parentRect) {
            return;
        }
        // The layout is refreshed first so that the position and height read below are current.
        if (auto* canvas = _parentRect->GetCanvas()) {
            canvas->RefreshLayout();
        }
        const float y = _parentRect->AnchoredPosition().y;
        const float available = _safeAreaRect->Height();
        // The terms reduce to |y + available - bottomPadding| / height. For height 1000, y -20,
        // available 900 and padding 50 that is 830 / 1000, a scale of 0.83.
        const float scale =
            std::min(1.0f, std::abs(_height - ((_height - y) - (available - _bottomPadding))) / _height);
        GetNode().SetLocalScale(scale);
        _parentRect->MarkDirty();
    } catch (const std::exception& error) {
        UILogger.Log(std::string("Error adjusting safe area: ") + error.what(), LogSeverity::Error);
    }
}

}  // namespace tj

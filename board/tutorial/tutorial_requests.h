#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/trackable.h"
#include "engine/scene/node.h"
#include "framework/events/event_assets.h"

namespace tj {

/// A pointing hand over each target, shifted by `offset`, bobbing against `direction` (the way the finger
/// points), at `scale`.
struct ShowTutorialHandData {
    std::vector<Ref<Node>> targets;
    glm::vec2 offset{0, 0};
    glm::vec2 direction{0, -1};
    float scale = 1;
};

/// The helper character slides in at `position` (screen units) and, when a text is given, says it.
struct ShowTutorialHelperData {
    std::optional<std::string> text;
    glm::vec2 position{0, 0};
    float scale = 1;
};

/// Where the highlighter's veil lets the screen show through: a box, or the box round a circle, in screen
/// units.
struct HighlightMaskDataBase {
    glm::vec2 position{0, 0};
};
struct HighlightMaskDataRect : HighlightMaskDataBase {
    float width = 0;
    float height = 0;
};
struct HighlightMaskDataCircle : HighlightMaskDataBase {
    float radius = 0;
};
using HighlightMaskData = std::variant<HighlightMaskDataRect, HighlightMaskDataCircle>;

/// The size a mask takes on screen: a box its own size, a circle the square round it.
[[nodiscard]] glm::vec2 MaskSize(const HighlightMaskData& mask);
[[nodiscard]] glm::vec2 MaskPosition(const HighlightMaskData& mask);

/// A request to darken the screen and lift chosen objects above the veil. `onFaderClicked` runs once when
/// the veil is tapped (only a veil that catches taps can be tapped); `opacity` overrides the veil's own;
/// `instant` skips the fade; `overrideOldHighlight` first clears what an earlier request lifted;
/// `highlightMasks` (even an empty list) switches the holes on.
struct HighlightData {
    HighlightData() = default;
    HighlightData(std::vector<Ref<Node>> objects, std::function<void()> onClicked, bool raycaster,
                  std::optional<float> alpha, bool isInstant, bool faderRaycaster, bool overrideOld)
        : objectsToHighlight(std::move(objects)),
          onFaderClicked(std::move(onClicked)),
          addGraphicRaycaster(raycaster),
          opacity(alpha),
          instant(isInstant),
          addGraphicRaycasterFader(faderRaycaster),
          overrideOldHighlight(overrideOld) {}

    HighlightData& AddMasks(std::vector<HighlightMaskData> masks) {
        highlightMasks = std::move(masks);
        return *this;
    }

    std::vector<Ref<Node>> objectsToHighlight;
    std::function<void()> onFaderClicked;
    bool addGraphicRaycaster = false;
    std::optional<float> opacity;
    bool instant = false;
    bool addGraphicRaycasterFader = false;
    bool overrideOldHighlight = false;
    std::optional<std::vector<HighlightMaskData>> highlightMasks;
};

/// The requests, as event assets the screens' tutorials raise. Each `Invoke` with plain arguments builds
/// the record first.
class ShowTutorialHandEvent final : public GenericEvent<const ShowTutorialHandData&> {
public:
    using GenericEvent::Invoke;
    void Invoke(std::vector<Ref<Node>> targets, glm::vec2 offset, glm::vec2 direction, float scale) {
        const ShowTutorialHandData data{std::move(targets), offset, direction, scale};
        Invoke(data);
    }
};

class ShowTutorialHelperEvent final : public GenericEvent<const ShowTutorialHelperData&> {
public:
    using GenericEvent::Invoke;
    void Invoke(std::optional<std::string> text, glm::vec2 position, float scale) {
        const ShowTutorialHelperData data{std::move(text), position, scale};
        Invoke(data);
    }
};

class HighlightObjectEvent final : public GenericEvent<const HighlightData&> {
public:
    using GenericEvent::Invoke;
    void Invoke(std::vector<Ref<Node>> objects, std::function<void()> onFaderClicked,
                bool addGraphicRaycaster, std::optional<float> opacity, bool instant,
                bool addGraphicRaycasterFader) {
        const HighlightData data(std::move(objects), std::move(onFaderClicked), addGraphicRaycaster, opacity,
                                 instant, addGraphicRaycasterFader, false);
        Invoke(data);
    }
};

/// Where a node stands on the screen: a UI node's own position, a world node's through the main camera.
[[nodiscard]] glm::vec2 ScreenPointOf(const Node& node);

}  // namespace tj

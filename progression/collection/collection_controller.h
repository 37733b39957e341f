#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "progression/collection/collection_state.h"

namespace tj {

class CanvasGroup;
class Label;
class LocalizationSystem;
class Rect;

/// One tab of the collection: its page, which tab it is, and the two looks of its button.
struct CollectionComponent {
    Ref<CanvasGroup> scrollGroup;
    CollectionStates state = CollectionStates::Balls;
    Ref<Rect> inactiveIcon;
    Ref<Rect> activeIcon;
    void Describe(Fields& fields);
};

/// Switches the collection's pages with its tab: the current tab's page fades in and takes taps at once, the
/// others fade out and stop taking taps at once, so a fast run of taps never reaches a page on its way out;
/// a new fade replaces the page's running one. The tab buttons show their lit look on the current tab, and
/// the title names it.
///
/// Data: `collectionState`, `components` (in tab order), `selectedTabText`, `localizationSystem`.
class CollectionController final : public Component {
public:
    static constexpr float FADE_DURATION = 0.2f;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateGraphics();
    void ToggleItem(const CollectionComponent& item, bool isActive);

private:
    Ref<CollectionStateVariable> _collectionState;
    std::vector<CollectionComponent> _components;
    Ref<Label> _selectedTabText;
    Ref<LocalizationSystem> _localizationSystem;
    std::vector<Tween> _fadeTweens;
};

}  // namespace tj

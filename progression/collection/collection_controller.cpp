/*
 * Shows the collection page that matches the state variable. A change of state, or the start of
 * the component, walks through all tabs and toggles each one, which sets its icons, starts its
 * page's fade and switches its input. Fades are kept in a list parallel to the tabs, so a tab's
 * index also finds its running tween.
 */
#include "progression/collection/collection_controller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/localization/localization_system.h"

namespace tj {

void CollectionComponent::Describe(Fields& fields) {
    fields.Required("scrollGroup", scrollGroup);
    fields.Enum("state", state,
                {{"Balls", CollectionStates::Balls},
                 {"Bottles", CollectionStates::Bottles},
                 {"Themes", CollectionStates::Themes}});
    fields("inactiveIcon", inactiveIcon);
    fields("activeIcon", activeIcon);
}

void CollectionController::Describe(Fields& fields) {
    fields.Required("collectionState", _collectionState);
    fields("components", _components);
    fields("selectedTabText", _selectedTabText);
    fields("localizationSystem", _localizationSystem);
}

void CollectionController::Start() {
    // One slot per tab, made before the first update so that ToggleItem finds a slot for each
    // page.
    _fadeTweens.assign(_components.size(), Tween{});
    UpdateGraphics();
}

void CollectionController::OnEnable() {
    _collectionState->Subscribe(*this, [this] { UpdateGraphics(); });
}

void CollectionController::OnDisable() {
    if (_collectionState) {
        _collectionState->Unsubscribe(*this);
    }
}

void CollectionController::UpdateGraphics() {
    for (const auto& component : _components) {
        ToggleItem(component, component.state == _collectionState->Value());
    }
}

void CollectionController::ToggleItem(const CollectionComponent& item, bool isActive) {
    if (item.activeIcon) {
        item.activeIcon->GetNode().SetActive(isActive);
    }
    if (item.inactiveIcon) {
        item.inactiveIcon->GetNode().SetActive(!isActive);
    }
    // Only the active tab writes the title, so the inactive ones toggled in the same pass cannot
    // overwrite it.
    if (isActive && _selectedTabText) {
        std::string name = CollectionStateName(item.state);
        // The unsigned char parameter matters: std::tolower is undefined for negative values other
        // than EOF. A name of "Balls" gives the key "collection_balls_tab".
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string key = "collection_" + name + "_tab";
        _selectedTabText->SetText(
            _localizationSystem ? _localizationSystem->Localize(key, TextCase::TitleCase) : key);
    }
    CanvasGroup* group = item.scrollGroup.Get();
    if (group == nullptr) {
        return;
    }
    // The index comes from the address, so `item` must be an element of `_components` itself; a
    // copy would give a meaningless index.
    const auto index = static_cast<std::size_t>(&item - _components.data());
    if (index < _fadeTweens.size()) {
        // The old fade is stopped first, otherwise two tweens would drive the same alpha towards
        // different ends.
        _fadeTweens[index].Kill();
        // The callbacks hold their own reference and test it on each call, since they run after
        // this method has returned.
        Ref<CanvasGroup> target(group);
        _fadeTweens[index] = GetWorld().GetTweens().To(
            *this, [target] { return target ? target->Alpha() : 0.0f; },
            [target](float alpha) {
                if (target) {
                    target->SetAlpha(alpha);
                }
            },
            isActive ? 1.0f : 0.0f, FADE_DURATION);
    } else {
        // Until Start has made the slots there is nowhere to keep a tween, so the alpha jumps
        // straight to its end value.
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    }
    group->SetInteractable(isActive);
    group->SetBlocksRaycasts(isActive);
}

}  // namespace tj

/*
 * Folds nested group settings into one effect. At walks up from a node afresh on each call, so
 * nothing is cached and a changed flag counts from the next call on.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Compared after the clamp, so setting 1.5 on a group already at 1 leaves the world unmarked.
    if (alpha != _alpha) {
        _alpha = alpha;
        GetWorld().MarkChanged();
    }
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable != _interactable) {
        _interactable = interactable;
        GetWorld().MarkChanged();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
}

CanvasGroup::Effect CanvasGroup::At(const Node& node) {
    Effect effect;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            // Several groups on one node all count. Alphas of 0.5 and 0.4 combine to 0.2; with no
            // enabled group the defaults stay.
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->Enabled()) {
                continue;
            }
            effect.alpha *= group->_alpha;
            effect.interactable = effect.interactable && group->_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
        }
    }
    return effect;
}

}  // namespace tj

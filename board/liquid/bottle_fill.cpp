/*
 * Raises the fill value in the target's content material over time when layers arrive. The
 * component that is called supplies the tween and its duration, while the layer count lives in the
 * BottleFill found under the target.
 */
#include "board/liquid/bottle_fill.h"

#include <algorithm>
#include <memory>

#include "board/views/bottle_view.h"
#include "engine/render/material_values.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

void BottleFill::Describe(Fields& fields) {
    fields("lineDropDuration", _lineDropDuration);
}

void BottleFill::RecalculateBottleFill(BottleController& target, float dropDuration,
                                       int numberOfColorsToTransfer) {
    BottleView* view = ViewOf(&target);
    MaterialValues* material = view != nullptr ? view->ContentMaterial() : nullptr;
    auto* fill = target.GetNode().GetComponentInChildren<BottleFill>(true);
    if (view == nullptr || material == nullptr || fill == nullptr) {
        return;
    }
    const auto amounts = view->FillAmounts();
    const int last = static_cast<int>(amounts.size()) - 1;
    const int from = std::clamp(fill->CurrentColorsInBottle, 0, last);
    const int to = std::clamp(fill->CurrentColorsInBottle + numberOfColorsToTransfer, 0, last);
    // The count moves on at once, not when the tween ends, so a second pour begins at the level
    // the first will reach. With a count of 1 and 2 new layers, this tween covers amounts[3] -
    // amounts[1] and the next starts from index 3.
    fill->CurrentColorsInBottle += numberOfColorsToTransfer;
    const float amount = amounts[static_cast<std::size_t>(to)] - amounts[static_cast<std::size_t>(from)];
    const float seconds = (_lineDropDuration ? _lineDropDuration->Value() : 0.2f) + dropDuration;
    auto previous = std::make_shared<float>(0.0f);
    Ref<MaterialValues> targetMaterial(material);
    GetWorld()
        .GetTweens()
        .Value(*this, 0.0f, 1.0f, seconds,
               [targetMaterial, amount, previous](float x) {
                   if (!targetMaterial) {
                       return;
                   }
                   // Each step adds just the growth since its own last step, so tweens running
                   // together sum up instead of overwriting each other. For an amount of 0.4, x
                   // going from 0.25 to 0.5 adds 0.2 - 0.1 = 0.1.
                   const float grown = amount * x;
                   targetMaterial->SetFloat("_FillAmount",
                                            targetMaterial->Float("_FillAmount") + grown - *previous);
                   *previous = grown;
               })
        .SetEase(Ease::OutSine);
}

}  // namespace tj

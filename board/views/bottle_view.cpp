/*
 * Turns the state of one bottle into what its renderers, its balls and its content material show.
 * Ball calls go straight on to the BallsController, while content, question marks and the outline
 * are written here, at once or through tweens. Those tweens are kept in members so that a newer
 * request can stop the one it replaces. The shape setters mostly store values that others read
 * back through the getters. Optional renderers and the material may be unset and are then skipped,
 * but the BallsController must be there, since it is dereferenced without a check.
 */
#include "board/views/bottle_view.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/views/balls_controller.h"
#include "engine/render/material_values.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

namespace {
// The header sizes its tween and colour arrays with a plain 4 and four shader names are listed
// below, so a different slot count has to be changed in those places too.
constexpr int kSlots = BallsController::kSlots;
constexpr float kQuestionMarkFade = 0.1f;
const std::array<std::string, kSlots> kSlotColorNames{"_Color1", "_Color2", "_Color3", "_Color4"};
const std::string kFillAmount = "_FillAmount";
}  // namespace

void BottleView::Describe(Fields& fields) {
    fields.Required("ballsController", _ballsController);
    fields("bottleRenderer", _bottleRenderer);
    fields("bottleMarginRenderer", _bottleMarginRenderer);
    fields("shadowRenderer", _shadowRenderer);
    fields("colorsSpriteRenderers", _colorsSpriteRenderers);
    fields("contentMaterial", _contentMaterial);
    fields("fillAmounts", _fillAmounts);
}

void BottleView::OnEnable() {
    // One level per ball count from 0 to kSlots. RefreshContent indexes the list by ball count
    // without a bounds check and relies on this test.
    if (_fillAmounts.size() < kSlots + 1) {
        throw std::logic_error("a bottle view needs five fill amounts: " + GetNode().Path());
    }
}

Bottle* BottleView::GetBottle() const {
    return GetNode().GetComponent<Bottle>();
}

BallsController& BottleView::Balls() const {
    return *_ballsController;
}

void BottleView::BuildBalls(std::span<const int> codes) {
    Bottle* bottle = GetBottle();
    // A node without a Bottle component still gets its balls; bottle and controller are then both
    // passed as null.
    Balls().Initialize(bottle, bottle != nullptr ? bottle->Controller() : nullptr, codes);
}

int BottleView::BallsAmount() const {
    return Balls().BallsAmount();
}

void BottleView::CreateBallsOnTop(int count, int code) {
    Balls().CreateBallsOnTop(count, code);
}

void BottleView::DestroyTopBalls(int count) {
    Balls().DestroyTopBalls(count);
}

void BottleView::SetBallCode(int slot, int code, bool instant) {
    if (instant) {
        Balls().SetBallColorInstant(slot, code);
    } else {
        Balls().SetBallColor(slot, code);
    }
}

void BottleView::ResetBallCodes() {
    Balls().ResetBallsColors();
}

void BottleView::WriteContent(const std::array<Color, 4>& colors, float fillAmount) {
    if (!_contentMaterial) {
        return;
    }
    for (int k = 0; k < kSlots; ++k) {
        _contentMaterial->SetColor(kSlotColorNames[static_cast<std::size_t>(k)],
                                   colors[static_cast<std::size_t>(k)]);
    }
    _contentMaterial->SetFloat(kFillAmount, fillAmount);
}

void BottleView::RefreshContent(float blendSeconds, std::function<void()> onComplete) {
    Bottle* bottle = GetBottle();
    if (bottle == nullptr) {
        return;
    }
    const auto colors = bottle->BottleColors();
    // The count doubles as index into the fill levels: three balls read entry 3, which is 0.75
    // with the default list. The clamp keeps a count outside 0 to 4 inside the list.
    const int count = std::clamp(bottle->State().NumberOfColorsInBottle, 0, kSlots);
    const float fill = _fillAmounts[static_cast<std::size_t>(count)];
    if (blendSeconds <= 0 || !_contentMaterial) {
        WriteContent(colors, fill);
        // A caller that asked for a blend still hears of its end when there is no material to
        // blend. With zero seconds the callback is not called.
        if (blendSeconds > 0 && onComplete) {
            onComplete();
        }
        return;
    }
    // The level jumps to its new value at once; only the colours are blended.
    _contentMaterial->SetFloat(kFillAmount, fill);
    Ref<MaterialValues> material = _contentMaterial;
    for (int k = 0; k < kSlots; ++k) {
        auto& tween = _contentTweens[static_cast<std::size_t>(k)];
        tween.Kill();
        const std::string& name = kSlotColorNames[static_cast<std::size_t>(k)];
        // Read after the old tween is stopped, so a blend that interrupts another goes on from the
        // colour now showing instead of jumping.
        const Color start = material->GetColor(name, Color{0, 0, 0, 0});
        const Color end = colors[static_cast<std::size_t>(k)];
        tween = GetWorld().GetTweens().Value(
            *this, 0.0f, 1.0f, blendSeconds, [material, name, start, end](float w) {
                material->SetColor(name, Lerp(start, end, std::clamp(w, 0.0f, 1.0f)));
            });
        if (onComplete) {
            tween.OnComplete(onComplete);
        }
    }
}

void BottleView::SetQuestionMark(int slot, bool visible) {
    // Slots and renderers run in opposite directions: slot 0 uses renderer 3 and slot 3 uses
    // renderer 0.
    const int renderer = kSlots - 1 - slot;
    if (renderer < 0 || renderer >= static_cast<int>(_colorsSpriteRenderers.size())) {
        return;
    }
    auto& mark = _colorsSpriteRenderers[static_cast<std::size_t>(renderer)];
    // A negative slot can pass the range test above when more than four renderers are listed (slot
    // -1 gives renderer 4), so the tween index is clamped separately.
    auto& tween = _questionMarkTweens[static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1))];
    // Stopped before the new fade starts, as two tweens on one alpha would overwrite each other.
    tween.Kill();
    if (!mark) {
        return;
    }
    Ref<SpriteRenderer> target = mark;
    tween = GetWorld().GetTweens().To(
        *mark, [target] { return target->GetColor().a; },
        [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); },
        visible ? 1.0f : 0.0f, kQuestionMarkFade);
}

void BottleView::SetQuestionMarkPositions(std::span<const glm::vec2> positions) {
    // The index here is the renderer, not the slot, so the first position belongs to slot 3.
    // Surplus positions or renderers are ignored.
    for (std::size_t i = 0; i < positions.size() && i < _colorsSpriteRenderers.size(); ++i) {
        if (auto& mark = _colorsSpriteRenderers[i]) {
            mark->GetNode().SetLocalPosition(positions[i]);
        }
    }
}

void BottleView::SetPictures(const Sprite* shadow, const Sprite* back, const Sprite* front, glm::vec2 size) {
    const std::array<std::pair<const Ref<SpriteRenderer>*, const Sprite*>, 3> pictures{
        {{&_shadowRenderer, shadow}, {&_bottleRenderer, back}, {&_bottleMarginRenderer, front}}};
    for (const auto& [renderer, sprite] : pictures) {
        // A null sprite leaves that renderer's picture and its size as they were.
        if (*renderer && sprite != nullptr) {
            (*renderer)->SetSprite(sprite);
            (*renderer)->SetSize(size);
        }
    }
}

glm::vec2 BottleView::BottomPoint() const {
    // The origin is the bottle's centre, so an outline 300 high puts the bottom at y = -150.
    return {0, _bottleMarginRenderer ? -_bottleMarginRenderer->Size().y / 2 : 0.0f};
}

void BottleView::SetBottleFillAmounts(std::span<const float> fillAmounts) {
    // The list can grow but never shrinks: three values given to the default list replace the
    // first three and leave 0.75 and 1 in place. This keeps the minimum length that OnEnable
    // checks.
    for (std::size_t i = 0; i < fillAmounts.size(); ++i) {
        if (i < _fillAmounts.size()) {
            _fillAmounts[i] = fillAmounts[i];
        } else {
            _fillAmounts.push_back(fillAmounts[i]);
        }
    }
}

void BottleView::SetBottleRotations(std::span<const float> rotations) {
    // Unlike the fill levels, the old list is replaced as a whole and may become shorter.
    _rotationValues.assign(rotations.begin(), rotations.end());
}

void BottleView::SetRotationPoints(glm::vec2 left, glm::vec2 right) {
    _leftRotationPoint = left;
    _rightRotationPoint = right;
}

void BottleView::SetTopPoints(glm::vec2 left, glm::vec2 right) {
    _topLeftPoint = left;
    _topRightPoint = right;
}

void BottleView::FadeContent(float alpha, float seconds) {
    Balls().Fade(alpha, seconds);
}

float BottleView::OutlineAlpha() const {
    return _bottleMarginRenderer ? _bottleMarginRenderer->GetColor().a : 0;
}

void BottleView::FadeMargin(float alpha, float seconds) {
    _marginTween.Kill();
    if (!_bottleMarginRenderer) {
        return;
    }
    Ref<SpriteRenderer> outline = _bottleMarginRenderer;
    Ref<SpriteRenderer> back = _bottleRenderer;
    Ref<SpriteRenderer> shadow = _shadowRenderer;
    // The outline's alpha drives the fade, and the back wall and shadow are set to the same value
    // at every step, whatever theirs was before. Without an outline none of the three fades.
    _marginTween = GetWorld().GetTweens().To(
        *this, [outline] { return outline->GetColor().a; },
        [outline, back, shadow](float value) {
            for (const auto* renderer : {&outline, &back, &shadow}) {
                if (*renderer) {
                    (*renderer)->SetColor((*renderer)->GetColor().WithAlpha(value));
                }
            }
        },
        alpha, seconds);
}

BottleView* ViewOf(const BottleController* bottle) {
    // The cast gives null both for a bottle with no view and for one whose view is another kind of
    // IBottleView.
    return bottle != nullptr ? dynamic_cast<BottleView*>(bottle->GetBottle().View()) : nullptr;
}

BallsController* BallsOf(const BottleController* bottle) {
    BottleView* view = ViewOf(bottle);
    return view != nullptr ? &view->Balls() : nullptr;
}

}  // namespace tj

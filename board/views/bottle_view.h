#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "puzzle/bottle/bottle_view.h"

namespace tj {

class BallsController;
class Bottle;
class BottleController;
class ColorsHandler;
class MaterialValues;
class SpriteRenderer;
struct Sprite;

/// The look of one bottle on the board: its glass (shadow, back wall and outline drawn in front of the
/// balls), its balls, the question marks of hidden balls and the content values a liquid look reads. The
/// rules reach it through `IBottleView`; the layout reads the outline's size and fades it when the board is
/// shown or hidden.
class BottleView final : public IBottleView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void BuildBalls(std::span<const int> codes) override;
    [[nodiscard]] int BallsAmount() const override;
    void CreateBallsOnTop(int count, int code) override;
    void DestroyTopBalls(int count) override;
    void SetBallCode(int slot, int code, bool instant) override;
    void ResetBallCodes() override;
    void RefreshContent(float blendSeconds, std::function<void()> onComplete) override;
    void SetQuestionMark(int slot, bool visible) override;
    void FadeContent(float alpha, float seconds) override;
    void FadeMargin(float alpha, float seconds) override;

    [[nodiscard]] BallsController& Balls() const;
    [[nodiscard]] SpriteRenderer* Outline() const { return _bottleMarginRenderer.Get(); }
    [[nodiscard]] SpriteRenderer* Content() const { return _bottleRenderer.Get(); }
    [[nodiscard]] SpriteRenderer* Shadow() const { return _shadowRenderer.Get(); }
    [[nodiscard]] float OutlineAlpha() const;
    /// Stops a running outline fade where it is.
    void StopMarginFade() { _marginTween.Kill(); }
    /// Local positions of the question marks, top slot first.
    void SetQuestionMarkPositions(std::span<const glm::vec2> positions);

    // The bottle's shape, written by the shape records of the themes.
    void SetPictures(const Sprite* shadow, const Sprite* back, const Sprite* front, glm::vec2 size);
    /// The content's fill level for 0 to 4 balls; copied element by element.
    void SetBottleFillAmounts(std::span<const float> fillAmounts);
    [[nodiscard]] std::span<const float> FillAmounts() const { return _fillAmounts; }
    void SetBottleRotations(std::span<const float> rotations);
    [[nodiscard]] std::span<const float> RotationValues() const { return _rotationValues; }
    void SetRotationPoints(glm::vec2 left, glm::vec2 right);
    void SetTopPoints(glm::vec2 left, glm::vec2 right);
    [[nodiscard]] glm::vec2 LeftRotationPoint() const { return _leftRotationPoint; }
    [[nodiscard]] glm::vec2 RightRotationPoint() const { return _rightRotationPoint; }
    [[nodiscard]] glm::vec2 TopLeftPoint() const { return _topLeftPoint; }
    [[nodiscard]] glm::vec2 TopRightPoint() const { return _topRightPoint; }
    /// The inside bottom of the bottle, local to its centre.
    [[nodiscard]] glm::vec2 BottomPoint() const;
    [[nodiscard]] MaterialValues* ContentMaterial() const { return _contentMaterial.Get(); }

private:
    [[nodiscard]] Bottle* GetBottle() const;
    void WriteContent(const std::array<Color, 4>& colors, float fillAmount);

    Ref<BallsController> _ballsController;
    Ref<SpriteRenderer> _bottleRenderer;
    Ref<SpriteRenderer> _bottleMarginRenderer;
    Ref<SpriteRenderer> _shadowRenderer;
    std::vector<Ref<SpriteRenderer>> _colorsSpriteRenderers;  // question marks, renderer k over slot 3 - k
    Ref<MaterialValues> _contentMaterial;
    std::vector<float> _fillAmounts{0, 0.25f, 0.5f, 0.75f, 1};
    std::vector<float> _rotationValues;
    glm::vec2 _leftRotationPoint{0, 0};
    glm::vec2 _rightRotationPoint{0, 0};
    glm::vec2 _topLeftPoint{0, 0};
    glm::vec2 _topRightPoint{0, 0};

    Tween _marginTween;
    std::array<Tween, 4> _questionMarkTweens;
    std::array<Tween, 4> _contentTweens;
};

/// The ball views of a bottle of the board, or none for a bottle without a board view.
[[nodiscard]] BottleView* ViewOf(const BottleController* bottle);
[[nodiscard]] BallsController* BallsOf(const BottleController* bottle);

}  // namespace tj

#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <span>

#include "engine/render/sprites.h"
#include "engine/ui/edges.h"
#include "engine/ui/graphic.h"

namespace tj {

/// A picture or a plain colour filling its Rect.
///
/// `imageType` says how the sprite fills the rectangle:
/// - `simple` stretches the sprite over the rectangle (`preserveAspect` fits it inside, centred);
/// - `sliced` keeps the corners of the sprite at their size and stretches the edges and the middle, with
///   `border` in units of the sprite, times `borderScale` on screen; a rectangle smaller than the borders
///   shrinks them evenly;
/// - `filled` shows the part `fillAmount` (0..1) of the picture: a bar growing from the `fillOrigin` side
///   (`horizontal`: left or right; `vertical`: bottom or top) or a pie (`radial360`) starting at the
///   origin side (bottom, right, top, left) and sweeping clockwise unless `fillClockwise` is off.
///
/// A gradient colours the top and bottom edges differently (times the tint). Without a sprite the image is
/// a rectangle of its colour.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Bottom, Right, Top, Left };

    void Describe(Fields& fields) override;
    void DrawUi(UiDrawContext& context) override;

    [[nodiscard]] const Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(const Sprite* sprite);
    [[nodiscard]] Type GetType() const { return _type; }
    void SetType(Type type);
    /// In units of the sprite.
    [[nodiscard]] Edges Border() const { return _border; }
    void SetBorder(Edges border);

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    void SetFillClockwise(bool clockwise);

    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    void SetGradient(Color top, Color bottom);
    void ClearGradient();
    [[nodiscard]] bool HasGradient() const { return _gradient; }

    /// The sprite's own size (units), or (0, 0) without one.
    [[nodiscard]] glm::vec2 NativeSize() const;
    /// Sizes the Rect to the sprite's size.
    void SetNativeSize();

private:
    using UvSource = std::function<glm::vec2(glm::vec2)>;
    /// Adds triangles of points in the node's space, coloured by the tint and the gradient.
    void Emit(UiDrawContext& context, std::span<const glm::vec2> points, const UvSource& uvs,
              std::span<const int> indices) const;
    void EmitQuad(UiDrawContext& context, const Bounds& area, glm::vec4 uv) const;
    [[nodiscard]] glm::vec4 SpriteUv() const;
    void DrawSimple(UiDrawContext& context, const Bounds& box);
    void DrawSliced(UiDrawContext& context, const Bounds& box);
    void DrawFilled(UiDrawContext& context, const Bounds& box);
    [[nodiscard]] Color EdgeColor(float heightFraction) const;

    SpriteRef _sprite;
    Type _type = Type::Simple;
    Edges _border;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _gradient = false;
    Color _gradientTop = Color::White();
    Color _gradientBottom = Color::White();
    Bounds _box;  // the rectangle being drawn, which the gradient spans
};

}  // namespace tj

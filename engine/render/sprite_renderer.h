#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprites.h"

namespace tj {

/// Draws one sprite at its node, in world space through the main camera. The sprite is `size` world units
/// large (its own pixel size when `size` is zero), placed so that `pivot` (0..1 of the picture, from the
/// bottom left) sits on the node, tinted by `color` and optionally mirrored. Without a sprite it draws a
/// plain rectangle of `size` (nothing when that is zero too).
class SpriteRenderer : public Renderable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawContext& context) override;

    [[nodiscard]] const Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(const Sprite* sprite);
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// The drawn size in world units (the sprite's own size unless overridden).
    [[nodiscard]] glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    [[nodiscard]] bool FlipX() const { return _flipX; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlip(bool flipX, bool flipY);
    void SetSortingOrder(int order);

    /// The four corners in world units (bottom left, bottom right, top right, top left).
    void WorldCorners(glm::vec2 corners[4]) const;

private:
    void Changed();

    SpriteRef _sprite;
    Color _color = Color::White();
    glm::vec2 _size{0, 0};
    glm::vec2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace tj

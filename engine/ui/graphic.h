#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/bounds.h"

namespace tj {

class Graphics;
class Rect;
class Textures;

/// What a canvas hands each graphic it draws: the frame's list, the textures (for text), the real pixel
/// scale, and what the path down the tree adds: the opacity of canvas groups, and the tint and offset of a
/// pressed button.
struct UiDrawContext {
    DrawList& list;
    Textures* textures = nullptr;
    const Graphics* graphics = nullptr;
    float pixelsPerUnit = 1;
    float alpha = 1;
    Color tint = Color::White();
    glm::vec2 offset{0, 0};

    /// The colour a vertex gets: `color` times the tint, its alpha times the groups' alpha.
    [[nodiscard]] Color Apply(Color color) const;
    /// A quad from screen-space corners (bottom left, bottom right, top right, top left), moved by `offset`.
    void Quad(TextureId texture, const glm::vec2 corners[4], glm::vec4 uv, Color color) const;
    /// How far to move a screen point so it lands on a whole output pixel (text stays crisp that way).
    [[nodiscard]] glm::vec2 PixelSnap(glm::vec2 screen) const;
};

/// Something a canvas draws and a tap can hit: an image, a label, a dimmer. It draws in its node's Rect,
/// tinted by `color`. With `raycastTarget` it catches taps inside its rectangle, so that the controls on it
/// and above it in the tree can react and nothing below it is reached.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The node's Rect, or none.
    [[nodiscard]] Rect* GetRect() const;
    /// Whether a player can see it now: active and enabled, not fully transparent by its colour or its
    /// canvas groups, on a canvas that shows, and not wholly outside the masks above it.
    [[nodiscard]] bool IsShown() const;

    virtual void DrawUi(UiDrawContext& context) = 0;
    /// Whether a tap at this screen point lands on this graphic (its rectangle, by default).
    [[nodiscard]] virtual bool HitTest(glm::vec2 screenPoint) const;

protected:
    /// Tells the world to draw again.
    void Changed();

    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace tj

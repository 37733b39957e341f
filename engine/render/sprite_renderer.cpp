/*
 * Draws one sprite, or a plain coloured rectangle, as a quad in the frame's draw list. Draw takes
 * its size from Size and its corners from WorldCorners, then maps them through the camera; the
 * setters mark the world as changed.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("pivot", _pivot);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
    fields("sortingOrder", _sortingOrder);
}

void SpriteRenderer::Changed() {
    GetWorld().MarkChanged();
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    _sprite = SpriteRef(sprite);
    Changed();
}

void SpriteRenderer::SetColor(Color color) {
    _color = color;
    Changed();
}

glm::vec2 SpriteRenderer::Size() const {
    // Only a size of 0 by 0 falls back to the sprite's own; 50 by 0 counts as set, and Draw then
    // skips it.
    if (_size.x != 0 || _size.y != 0 || !_sprite) {
        return _size;
    }
    return _sprite->size;
}

void SpriteRenderer::SetSize(glm::vec2 size) {
    _size = size;
    Changed();
}

void SpriteRenderer::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    Changed();
}

void SpriteRenderer::SetFlip(bool flipX, bool flipY) {
    _flipX = flipX;
    _flipY = flipY;
    Changed();
}

void SpriteRenderer::SetSortingOrder(int order) {
    _sortingOrder = order;
    Changed();
}

void SpriteRenderer::WorldCorners(glm::vec2 corners[4]) const {
    const glm::vec2 size = Size();
    // The pivot is a fraction of the size that lands on the node's origin: 0.5, 0.5 with 100 by 40
    // spans -50, -20 to 50, 20.
    const glm::vec2 low = -_pivot * size;
    const glm::vec2 high = low + size;
    const Node& node = GetNode();
    corners[0] = node.TransformPoint({low.x, low.y});
    corners[1] = node.TransformPoint({high.x, low.y});
    corners[2] = node.TransformPoint({high.x, high.y});
    corners[3] = node.TransformPoint({low.x, high.y});
}

void SpriteRenderer::Draw(DrawContext& context) {
    const glm::vec2 size = Size();
    if (size.x == 0 || size.y == 0) {
        return;
    }
    glm::vec2 corners[4];
    WorldCorners(corners);
    for (auto& corner : corners) {
        corner = WorldToScreen(context.camera, corner);
    }
    glm::vec4 uv{0, 0, 0, 0};
    TextureId texture;
    if (const Sprite* sprite = _sprite.Get()) {
        uv = sprite->uv;
        texture = sprite->texture;
        // Flipping swaps texture coordinates and leaves the corners alone, so the quad stays in
        // place whatever the pivot.
        if (_flipX) {
            std::swap(uv.x, uv.z);
        }
        if (_flipY) {
            std::swap(uv.y, uv.w);
        }
    }
    // The context's alpha multiplies the sprite's own: 0.5 and 0.5 give 0.25.
    context.list.AddQuad(texture, corners, uv, _color.WithAlpha(_color.a * context.alpha));
}

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/tween.h"

namespace tj {

class CanvasGroup;
class Graphic;
class Node;
class SpriteRenderer;

// The few motions every play aid uses: fades of a group, a sprite or a graphic, a slide of a node's local
// position, a scale, and the endless bob of a pointer. Each tween is owned by the node or component it
// moves, so it ends with it.

Tween FadeGroup(CanvasGroup& group, float alpha, float seconds);
Tween FadeSprite(SpriteRenderer& sprite, float alpha, float seconds);
Tween FadeGraphic(Graphic& graphic, float alpha, float seconds);
Tween MoveLocal(Node& node, glm::vec2 to, float seconds);
Tween ScaleTo(Node& node, glm::vec2 to, float seconds);
/// Moves the node's local position to `to` and back, without end; linear, so the turn points are soft.
Tween Bob(Node& node, glm::vec2 to, float seconds);

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/tween.h"

namespace tj {

class CanvasGroup;
class Graphic;
class Node;
class Rect;

// Tweens of the few interface properties the win screen moves. Each reads its start when it first plays and
// does nothing once its object is gone.
Tween ScaleTo(Node& node, float scale, float duration);
Tween AlphaTo(CanvasGroup& group, float alpha, float duration);
Tween AlphaTo(Graphic& graphic, float alpha, float duration);
Tween AnchoredTo(Rect& rect, glm::vec2 position, float duration);
Tween WidthTo(Rect& rect, float width, float duration);

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>

#include "framework/events/event_assets.h"

namespace tj {

/// Starts a coin flight: where the coins start (screen units), how many fly, and the event to raise when the
/// last one has landed (none: the animator's own).
class Vector2IntEvent final : public Event_T3<glm::vec2, int, SimpleEvent*> {};

}  // namespace tj

#pragma once

#include "framework/events/event_assets.h"

namespace tj {

class BallsController;

/// The player picked another bottle theme; the value is the theme's bottle type number.
class BottleModelChangedEvent final : public GenericEvent<int> {};
/// A request to drop the run lifted out of a bottle, with how many balls have just left it.
class UnHighlightBallsEvent final : public Event_T2<BallsController*, int> {};

}  // namespace tj

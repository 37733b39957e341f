#pragma once

#include <cstdint>

#include "framework/events/event_assets.h"

namespace tj {

class IntVariable;

/// Play this level number (the map, the tutorial opener).
class LoadLevelEvent final : public GenericEvent<int> {};
/// Empty the saved record of this level number.
class ResetLevelDataEvent final : public GenericEvent<int> {};
/// Extra bottles used in the level on the board.
class ExtraBottlesUsedModifiedEvent final : public GenericEvent<std::uint8_t> {};
/// Offer the player more of a power-up resource (the owned amount of it, an int variable) because none is
/// left; the in-game shop listens.
class BuyResourceEvent final : public GenericEvent<IntVariable*> {};

}  // namespace tj

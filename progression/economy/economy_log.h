#pragma once

#include "framework/logging/log.h"

namespace tj {

/// The channels of the economy and the cosmetics.
inline constexpr ChannelLogger InventoryLogger{"Inventory"};
inline constexpr ChannelLogger AssetManagementLogger{"AssetManagement"};

}  // namespace tj

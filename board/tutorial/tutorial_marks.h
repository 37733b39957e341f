#pragma once

namespace tj {

/// On the hint levels a picked bottle marks every other bottle: good when it would take the picked colour
/// (it is empty, or its top is that colour) and has room, bad otherwise.
[[nodiscard]] constexpr bool TakesPickedColour(int pickedTop, int top, int balls) {
    constexpr int kCapacity = 4;
    return (balls == 0 || top == pickedTop) && balls < kCapacity;
}

}  // namespace tj

#pragma once

namespace tj {

/// What a looping tween does at the end of each loop: start over, turn around, or start over from where it
/// ended so that every loop adds the same change again (a sequence treats incremental as restart).
enum class LoopType { Restart, Yoyo, Incremental };

/// The loop count that never ends.
inline constexpr int kEndless = -1;

}  // namespace tj

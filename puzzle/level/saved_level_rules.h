#pragma once

#include <span>
#include <vector>

#include "puzzle/level/game_state_data.h"
#include "puzzle/levels/level_records.h"
#include "puzzle/model/bottle_state.h"

namespace tj {

/// Which of the two saved records a level uses: the furthest level always has its own, and every level below
/// it shares the one replay record.
enum class SavedRecord { Furthest, Replay };

[[nodiscard]] constexpr SavedRecord RecordForLevel(int level, int furthestLevel) {
    return level < furthestLevel ? SavedRecord::Replay : SavedRecord::Furthest;
}

/// Whether a record may resume `level`: it belongs to that level and holds a whole board (1 to 16 rows of
/// four codes without gaps and four balls of each colour). A won record, an emptied one or a damaged one
/// starts the level fresh instead of resuming as a board that wins itself.
[[nodiscard]] bool CanResume(const GameStateData& record, int level);

/// The board a resume builds: the saved rows as they stand (extra bottles included) with the level's seed
/// from the catalogue, so the level-start report carries it.
[[nodiscard]] LevelModel ResumedLevelModel(const GameStateData& record, int seed);

/// The saved row of one bottle: four codes top first from its real slots (slot 0 at the bottom).
[[nodiscard]] std::vector<int> SavedRow(const SlotCodes& realSlots, int ballCount);

/// Whether the board still shows the level's first position: every row of `level` equals the real codes of
/// the bottle at the same index. Bottles past the level's rows (extra bottles) are not compared.
[[nodiscard]] bool IsFirstPosition(const LevelModel& level, std::span<const SlotCodes> realBoard);

}  // namespace tj

/*
 * Converts between saved rows, which list a bottle from the top, and live slots, which count from
 * the bottom, and decides whether a record fits a level.
 */
#include "puzzle/level/saved_level_rules.h"

#include "puzzle/levels/level_validator.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;
}

bool CanResume(const GameStateData& record, int level) {
    return record.CurrentLevel == level && record.BottleColors &&
           LevelValidator::IsResumableBoard(*record.BottleColors);
}

LevelModel ResumedLevelModel(const GameStateData& record, int seed) {
    LevelModel model;
    model.Seed = seed;
    if (record.BottleColors) {
        for (const auto& row : *record.BottleColors) {
            model.Bottles.push_back(BottlesModel{row});
        }
    }
    return model;
}

// Slots at or above ballCount keep the empty code. With two balls and slots 3, 5 from the bottom,
// slot 0 lands in entry 3 and slot 1 in entry 2, giving empty, empty, 5, 3.
std::vector<int> SavedRow(const SlotCodes& realSlots, int ballCount) {
    std::vector<int> row(kSlots, BottleSettings::EMPTY_BOTTLE_COLOR_CODE);
    for (int slot = 0; slot < ballCount && slot < kSlots; ++slot) {
        row[static_cast<std::size_t>(kSlots - 1 - slot)] = realSlots[static_cast<std::size_t>(slot)];
    }
    return row;
}

// Fewer bottles than rows means no match. Rows shorter than four entries are read as if padded
// with 0.
bool IsFirstPosition(const LevelModel& level, std::span<const SlotCodes> realBoard) {
    if (realBoard.size() < level.Bottles.size()) {
        return false;
    }
    for (std::size_t bottle = 0; bottle < level.Bottles.size(); ++bottle) {
        const auto& row = level.Bottles[bottle].Colors;
        for (int entry = 0; entry < kSlots; ++entry) {
            const int code = entry < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(entry)] : 0;
            if (realBoard[bottle][static_cast<std::size_t>(kSlots - 1 - entry)] != code) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tj

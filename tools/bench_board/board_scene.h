#pragma once

#include <vector>

#include "tests/board/gameplay_world.h"

namespace tj {

class BottleManager;

/// The gameplay screen alone in a headless world (the board tests' own `GameplayWorld`), with the real art
/// and board data, for timing and for pictures of every board size. Levels are built straight from rows of
/// codes.
class BoardScene {
public:
    BoardScene();

    void Start(const std::vector<std::vector<int>>& rows);
    void TapBottle(int index);
    void Frame();

    [[nodiscard]] World& GetWorld() { return _gameplay.GetWorld(); }
    [[nodiscard]] Application& App() { return _gameplay.App(); }
    [[nodiscard]] BottleManager& Manager() const;

private:
    testing::GameplayWorld _gameplay;
};

}  // namespace tj

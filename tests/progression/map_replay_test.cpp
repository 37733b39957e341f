// The map in the real game: a level behind the furthest one is played again from the map, and the furthest
// level's half-played board waits untouched for the player's return.
#include <algorithm>

#include "framework/variables/variable_kinds.h"
#include "game_session.h"
#include "progression_fixture.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;

/// A pour the rules always allow: the top ball of the first bottle with balls into the first empty one.
std::pair<int, int> AnyMove(const Rows& board) {
    int from = -1;
    int to = -1;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        const bool empty = std::all_of(board[i].begin(), board[i].end(), [](int code) { return code == 0; });
        if (empty && to < 0) {
            to = i;
        } else if (!empty && from < 0) {
            from = i;
        }
    }
    return {from, to};
}

TEST(MapReplayTest, AnEarlierLevelIsReplayedFromTheMapAndTheFurthestBoardWaits) {
    TempFolder data;
    // The first-use tutorials of level 5's power-ups are done, so that no tutorial holds the Home button.
    GameSession game(data.Path(), {{"PlayerData_CurrentLevel", "5"},
                                   {"PlayerData_PlayingLevel", "5"},
                                   {"PlayerData_UndoTutorialCompleted", "True"},
                                   {"PlayerData_RestartTutorialCompleted", "True"}});
    game.Must("tap Play");
    game.Must("settle");
    auto state = game.State();
    ASSERT_EQ(state["level"], 5);
    const auto [from, to] = AnyMove(state["board"].get<Rows>());
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    game.Must("bottle " + std::to_string(from));
    game.Must("wait 0.1");
    game.Must("bottle " + std::to_string(to));
    game.Must("wait 1");
    game.Must("settle");
    const Rows furthestBoard = game.State()["board"].get<Rows>();
    ASSERT_NE(furthestBoard, state["board"].get<Rows>());

    game.Must("tap Home");
    game.Must("settle");
    game.Must("tap Map");
    game.Must("settle");
    state = game.State();
    ASSERT_EQ(state["screen"], "Map");
    // The furthest level and the ones before it take taps; the one ahead does too, but starts nothing.
    game.Must("tap Level6");
    game.Must("settle");
    EXPECT_EQ(game.State()["screen"], "Map");
    game.Must("tap Level3");
    game.Must("settle");
    state = game.State();
    EXPECT_EQ(state["screen"], "Gameplay");
    EXPECT_EQ(state["level"], 3);
    EXPECT_NE(state["board"].get<Rows>(), furthestBoard);
    EXPECT_EQ(game.GetWorld().Assets().Get<IntVariable>("CurrentLevel").Value(), 5);

    // Home's play button goes back to the furthest level, on its board as the player left it.
    game.Must("tap Home");
    game.Must("settle");
    game.Must("tap Play");
    game.Must("settle");
    state = game.State();
    EXPECT_EQ(state["level"], 5);
    EXPECT_EQ(state["board"].get<Rows>(), furthestBoard);
}

}  // namespace
}  // namespace tj

// The collection in the real game: a ball set chosen there is on the board at once and after a relaunch.
#include <set>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "framework/variables/variable_kinds.h"
#include "game_session.h"
#include "progression/collection/ui_ball_item.h"
#include "progression_fixture.h"

namespace tj {
namespace {

/// The ball sets whose pictures the board's balls show, by the folder of their pictures.
std::set<std::string> BallSetsOnBoard(World& world) {
    std::set<std::string> sets;
    for (auto* renderer : world.FindAll<SpriteRenderer>()) {
        const Sprite* sprite = renderer->GetSprite();
        if (sprite != nullptr && sprite->name.rfind("balls/", 0) == 0 &&
            renderer->GetNode().ActiveInHierarchy()) {
            sets.insert(sprite->name.substr(0, sprite->name.rfind('/')));
        }
    }
    return sets;
}

const Node* CardOf(World& world, const std::string& address) {
    for (auto* item : world.FindAll<UI_BallItem>()) {
        if (item->Address() == address && item->GetNode().ActiveInHierarchy()) {
            return item->GetNode().Find("Content");
        }
    }
    return nullptr;
}

TEST(CollectionRelaunchTest, AChosenBallSetShowsOnTheBoardAndSurvivesARelaunch) {
    TempFolder data;
    {
        // Level 12: the fruit set (free from level 10) is the player's.
        GameSession game(data.Path(), {{"PlayerData_CurrentLevel", "12"}, {"PlayerData_PlayingLevel", "12"}});
        game.Must("tap Collection");
        game.Must("settle");
        const Node* fruit = CardOf(game.GetWorld(), "2");
        ASSERT_NE(fruit, nullptr);
        game.TapNode(*fruit);
        game.Must("settle");
        EXPECT_EQ(game.GetWorld().Assets().Get<IntVariable>("SelectedBallModel").Value(), 1);
        game.Must("tap Home");
        game.Must("settle");
        game.Must("tap Play");
        game.Must("settle");
        EXPECT_EQ(BallSetsOnBoard(game.GetWorld()), std::set<std::string>{"balls/fruit"});
        game.Must("quit");
    }
    GameSession again(data.Path());
    EXPECT_EQ(again.GetWorld().Assets().Get<IntVariable>("SelectedBallModel").Value(), 1);
    again.Must("tap Play");
    again.Must("settle");
    EXPECT_EQ(again.State()["level"], 12);
    EXPECT_EQ(BallSetsOnBoard(again.GetWorld()), std::set<std::string>{"balls/fruit"});
}

}  // namespace
}  // namespace tj

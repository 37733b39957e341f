#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "puzzle/levels/level_records.h"
#include "tests/board/gameplay_world.h"

namespace tj {

class BallHighlighter;
class BallsController;
class BottleController;
class BottleDisplay;
class BottleManager;
class BottleSelector;
class BottleView;
class Camera;
template <typename T>
class ReactiveVariable;

namespace testing {

/// A level board from rows of four codes, top first (as the catalogue writes them).
LevelModel Board(const std::vector<std::vector<int>>& rows);

/// The real gameplay screen in a headless world (see `GameplayWorld`), with the power-up tutorials off and
/// a board built from rows as a level start builds it. Time runs only when a test steps it.
class BoardWorld {
public:
    static constexpr double kFrame = 1.0 / 60;

    BoardWorld();

    /// Starts a level with these rows (top first); codes 1..12.
    void Start(const std::vector<std::vector<int>>& rows, bool restart = false);
    /// Taps the middle of bottle `index` through the engine's input, as a finger would.
    void TapBottle(int index);
    void Tap(glm::vec2 screenPoint);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until nothing moves on the board (no pour, lift or drop), at most `limit` seconds.
    bool Settle(double limit = 5);

    [[nodiscard]] World& GetWorld() { return _gameplay.GetWorld(); }
    [[nodiscard]] BottleManager& Manager() const;
    [[nodiscard]] BottleDisplay& Display() const;
    [[nodiscard]] BottleSelector& Selector() const;
    [[nodiscard]] BallHighlighter& Highlighter() const;
    [[nodiscard]] Camera& BoardCamera() const;
    [[nodiscard]] BottleController& Bottle(int index) const;
    [[nodiscard]] BallsController& Balls(int index) const;
    [[nodiscard]] BottleView& View(int index) const;
    [[nodiscard]] int Selected() const;
    /// The shown codes of bottle `index`, bottom first, as many as it holds.
    [[nodiscard]] std::vector<int> Codes(int index) const;
    [[nodiscard]] glm::vec2 ScreenPointOf(int index) const;
    [[nodiscard]] Application& App() { return _gameplay.App(); }
    [[nodiscard]] Node& Scene() { return _gameplay.Scene(); }

    template <typename T>
    T& Asset(const std::string& name) {
        return _gameplay.GetWorld().Assets().Get<T>(name);
    }
    void SetFlag(const std::string& name, bool value);
    [[nodiscard]] bool Flag(const std::string& name);
    [[nodiscard]] int Number(const std::string& name);

private:
    GameplayWorld _gameplay;
};

}  // namespace testing
}  // namespace tj

#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"

namespace tj {

/// Drives the real game (same scenes, data and code) on a stepped clock without a window: one command in,
/// one JSON answer out. Taps go through the real input path and hit test, so a covered or blocked button is
/// not pressed. Journey tests use this class directly; the `playtest` program reads commands from standard
/// input.
class PlaytestDriver {
public:
    /// One frame of the stepped clock.
    static constexpr double kFrame = 1.0 / 60;
    /// The longest `until` and `settle` wait, in game seconds.
    static constexpr double kWaitLimit = 60;

    explicit PlaytestDriver(LaunchOptions launch, std::filesystem::path executable);
    ~PlaytestDriver();

    /// Runs one command line and returns its answer as one line of JSON.
    std::string Execute(const std::string& line);
    /// Whether the game has quit (the `quit` command, the game closing itself, or an error ending it).
    [[nodiscard]] bool Quit() const { return _quit || _game->Failure(); }

    [[nodiscard]] Game& GetGame() { return *_game; }
    /// Steps the game by `seconds` in whole frames.
    void Wait(double seconds);

    /// From now on, times each frame's own work: the world's update and building its draw list, in wall
    /// seconds (the graphics driver's drawing is not ours and is left out). Benchmarks read it.
    void RecordFrames(bool record) { _recordFrames = record; }
    /// The frames timed since the last call.
    [[nodiscard]] std::vector<double> TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

private:
    using Handler =
        std::function<void(const std::vector<std::string>& words, nlohmann::ordered_json& answer)>;
    void AddCommands();
    void Tap(glm::vec2 point);
    /// One frame of the stepped clock; every command steps through here.
    void Frame();
    bool IsSettled();

    std::filesystem::path _temporaryData;
    std::unique_ptr<Game> _game;
    std::map<std::string, Handler> _commands;
    bool _quit = false;
    bool _screenShown = false;
    bool _recordFrames = false;
    std::vector<double> _frameTimes;
};

}  // namespace tj

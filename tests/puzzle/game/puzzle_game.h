#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/systems/platform_access.h"
#include "platform/remote/remote_config_service.h"
#include "platform/storage/preference_store.h"
#include "test_board.h"

namespace tj {

class CommandManager;
class GameStateVariable;
class HiddenColorsController;
class HintDisplayer;
class IntVariable;
class LevelManager;
class LevelSolver;
class LevelsLoader;
struct SaveCommand;

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Remote values the test sets; fetching and activating answer at once.
class TestRemoteConfig final : public RemoteConfigService {
public:
    void Fetch(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    void Activate(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    [[nodiscard]] std::string Text(std::string_view name) const override {
        const auto found = values.find(std::string(name));
        return found != values.end() ? found->second : std::string();
    }
    [[nodiscard]] std::vector<std::string> Names() const override { return {}; }
    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return RemoteFetchStatus::Success; }
    [[nodiscard]] RemoteFailure LastFailure() const override { return RemoteFailure::None; }

    std::map<std::string, std::string> values;
};

/// One launch of the puzzle over a data folder: the shipped puzzle data, catalogue and rules prefab, a test
/// board of 16 bottles, and the saves in an obfuscated store in the folder. Destroying it is a kill: nothing
/// is written on the way out, so a second launch on the same folder finds what the first had saved.
class PuzzleGame {
public:
    /// With `systemsUp` the bus exists and has told twice that the systems are up before the scene is built,
    /// as it has in the game by the time the gameplay screen exists.
    explicit PuzzleGame(const std::filesystem::path& folder, bool systemsUp = false);
    ~PuzzleGame();

    /// The start-up: stored values load, the catalogue comes up.
    void Start();
    /// Plays the level being played, as the Play button does.
    void Play();
    void Step(double seconds = 0.1);

    World& GetWorld() { return *_world; }
    TestBoard& Board();
    LevelManager& Manager();
    LevelsLoader& Loader();
    CommandManager& Undo();
    HiddenColorsController& Hidden();
    LevelSolver& Solver();
    HintDisplayer& Hints();
    GameStateVariable& CurrentRecord();
    GameStateVariable& ReplayRecord();
    [[nodiscard]] std::vector<SaveCommand> CurrentMoves();
    IntVariable& Int(const std::string& name);
    template <typename T>
    T& Asset(const std::string& name) {
        return _world->Assets().Get<T>(name);
    }
    TestPowerUp& UndoButton();
    TestPowerUp& HintButton();
    void SetBool(const std::string& name, bool value);

    PreferenceStore store;
    TestRemoteConfig remote;

private:
    PlatformAccess _access;
    std::unique_ptr<World> _world;
};

/// A winning line of the board as it stands (real colours), in playing order.
std::vector<std::pair<int, int>> SolutionOf(PuzzleGame& game);
/// Plays a line, landing every pour.
void PlayLine(PuzzleGame& game, const std::vector<std::pair<int, int>>& line);

/// The shipped catalogue's board of a level, rows top first, as the game looks it up.
std::vector<std::vector<int>> CatalogueRows(int level);

}  // namespace tj

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/systems/platform_access.h"
#include "platform/remote/remote_config_service.h"
#include "platform/storage/preference_store.h"

namespace tj {

class BoolVariable;
class BottleController;
class BottleManager;
class BottleSelector;
class CommandManager;
class HiddenColorsController;
class HintArrows;
class HintDisplayer;
class IntVariable;
class LevelManager;
class LevelSolver;
class LevelStuckHelper;
class NewTutorial;
class PowerUp;
class PowerUpsController;
class TutorialManager;

namespace testing {

/// Rows of a board, top first, as levels list them.
using Rows = std::vector<std::vector<int>>;

/// A folder of its own under the system's temporary folder, removed with everything in it.
class AidsFolder {
public:
    AidsFolder();
    ~AidsFolder();
    AidsFolder(const AidsFolder&) = delete;
    AidsFolder& operator=(const AidsFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Remote values the test sets; fetching and activating answer at once.
class AidsRemote final : public RemoteConfigService {
public:
    void Fetch(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    void Activate(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    [[nodiscard]] std::string Text(std::string_view name) const override;
    [[nodiscard]] std::vector<std::string> Names() const override { return {}; }
    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return RemoteFetchStatus::Success; }
    [[nodiscard]] RemoteFailure LastFailure() const override { return RemoteFailure::None; }

    std::map<std::string, std::string> values;
};

/// One launch of the game's gameplay screen as the player meets it: the real prefabs, art, data, catalogue,
/// rules, board, power-up bar and tutorials, the engine's input, saves in an obfuscated store in a folder,
/// and remote values the test chooses. Taps go through the real hit test. Destroying it is a kill: nothing
/// is written on the way out, so a second launch on the same folder finds what the first had saved.
class AidsGame {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// `remote` holds remote values by name; the test's defaults keep the search untimed.
    AidsGame(const std::filesystem::path& folder, std::map<std::string, std::string> remote = {});
    ~AidsGame();

    /// Plays `level` (its catalogue board, or `rows` in its place), as the map would, and lets it settle.
    void Play(int level);
    void Play(int level, const Rows& rows);
    /// The level the save resumes, as the Play button would.
    void Continue();

    void TapBottle(int index);
    /// Presses the hint button and waits for its answer: a press that found the search running shows its
    /// ring and, once the search has ended, fills it before the arrows come.
    void PressHint();
    /// Taps the centre of the named HUD node (the design's button names), as a finger would.
    void TapButton(const std::string& name);
    [[nodiscard]] bool CanTap(const std::string& name);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until no pour, lift, drop, played move or search runs (a bound of game time, and of real time
    /// for the search's thread).
    void Settle();

    /// What the player sees: rows top first of the shown codes (-1 hidden), and of the real ones.
    [[nodiscard]] Rows ShownRows();
    [[nodiscard]] Rows RealRows();
    [[nodiscard]] int HiddenCount();
    [[nodiscard]] bool Won() const;

    [[nodiscard]] World& GetWorld() { return *_world; }
    /// A node by a path whose first name is looked for anywhere in the scene ("Undo/Lock").
    [[nodiscard]] Node& Find(const std::string& path);
    [[nodiscard]] BottleManager& Board();
    [[nodiscard]] BottleSelector& Selector();
    [[nodiscard]] BottleController& Bottle(int index);
    [[nodiscard]] LevelManager& Manager();
    [[nodiscard]] CommandManager& Undo();
    [[nodiscard]] HiddenColorsController& Hidden();
    [[nodiscard]] LevelSolver& Solver();
    [[nodiscard]] HintDisplayer& Hints();
    [[nodiscard]] HintArrows& Arrows();
    [[nodiscard]] LevelStuckHelper& Stuck();
    [[nodiscard]] PowerUpsController& PowerUps();
    [[nodiscard]] PowerUp& Button(const std::string& name);
    [[nodiscard]] TutorialManager& Tutorials();
    [[nodiscard]] NewTutorial& Script();
    [[nodiscard]] IntVariable& Int(const std::string& name);
    [[nodiscard]] BoolVariable& Bool(const std::string& name);
    template <typename T>
    T& Asset(const std::string& name) {
        return _world->Assets().Get<T>(name);
    }
    /// As a player who has met every power-up already: no first-use tutorial is left to show.
    void CompletePowerUpTutorials();
    /// Opens a popup over play, and closes it again.
    void OpenPopup();
    void ClosePopup();

    PreferenceStore store;
    AidsRemote remote;

private:
    void WaitForTheSolver();

    PlatformAccess _access;
    std::unique_ptr<World> _world;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Input> _input;
};

/// A winning line of the board as it stands (real colours), in playing order; empty when none.
std::vector<std::pair<int, int>> WinningLine(AidsGame& game);

}  // namespace testing
}  // namespace tj

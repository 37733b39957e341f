#pragma once

#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "framework/systems/quorvel_system.h"
#include "puzzle/level/level_started_data.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class BoolVariable;
class ColorsHandler;
class GameStateVariable;
struct GameStateData;
class IntVariable;
class LevelsConfigurable;
class LevelsDeserialization;
class QuorvelUtility_Encryption;
class SimpleEvent;

/// The level catalogue at run time: it deciphers the shipped catalogue once, at the first lookup, looks
/// levels up by number (a valid remote override first; past the last level the catalogue repeats), reshuffles
/// them when the remote switch says so, and holds the parsed record of the level being played, extra bottles
/// appended. It starts levels: the level manager forwards its level-started callback to the rest of the game.
///
/// Data: `levelsJson` (the enciphered catalogue, a path under the asset roots), `encryptionTool`,
/// `levelsConfigurable`, `levelRandomizerEnabledConfigurable`, `levelRandomizerSeed`, `currentLevelState`,
/// `colorsHandler`, `isGameOn`, `onAddExtraBottle`, `onLevelDataDeserialized`, and the system's fields.
class LevelsLoader final : public QuorvelSystem {
public:
    LevelsLoader();
    ~LevelsLoader() override;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDisable() override;

    /// Looks a level up into the record of the level being played (below 2 counts as 1). False, with the
    /// record left as it was, when the catalogue has no record for it.
    bool DeserializeLevel(int level);
    /// Starts a level on `levelModel`: fills the started data and calls `OnLevelStarted`, then sets the
    /// game on.
    void StartLevel(int level, const LevelModel& levelModel, LevelStartedData levelStartedData);
    /// Resumes a saved level: looks its level up (for its seed, hidden marks and extra bottles) and starts it
    /// on the saved board. False, with nothing started, when the level has no record.
    bool LoadLevel(GameStateVariable& gameState, LevelStartedData levelStartedData = {});
    /// The look-up half of a resume, for a caller that fills the started data from the looked-up record.
    bool PrepareResume(const GameStateData& record);
    /// Appends one empty bottle to the parsed board.
    void AddExtraBottle();

    [[nodiscard]] int DeserializedLevel() const { return _deserializedLevel; }
    [[nodiscard]] const DeserializedLevelData& DeserializedCurrentLevelData() const { return _current; }
    /// The catalogue could be read (the first lookup deciphers it).
    [[nodiscard]] bool HasCatalogue();

    Signal<const LevelStartedData&> OnLevelStarted;

private:
    void EnsureCatalogue();

    std::string _levelsJson = "levels/levels.bytes";
    Ref<QuorvelUtility_Encryption> _encryptionTool;
    Ref<LevelsConfigurable> _levelsConfigurable;
    Ref<BoolVariable> _levelRandomizerEnabledConfigurable;
    Ref<IntVariable> _levelRandomizerSeed;
    Ref<GameStateVariable> _currentLevelState;
    Ref<ColorsHandler> _colorsHandler;
    Ref<BoolVariable> _isGameOn;
    Ref<SimpleEvent> _onAddExtraBottle;
    Ref<SimpleEvent> _onLevelDataDeserialized;

    int _deserializedLevel = 0;
    DeserializedLevelData _current;
    std::unique_ptr<LevelsDeserialization> _levelsDeserialization;
    std::optional<bool> _reshuffle;  // chosen at the first lookup, for the rest of the run
    bool _catalogueTried = false;
};

}  // namespace tj

/*
 * Reads the level catalogue and turns one level at a time into the parsed record `_current`.
 * `DeserializeLevel` replaces that record and `AddExtraBottle` adds to its board, so extra bottles
 * have to be added again after a successful look-up. `StartLevel` takes the board from its caller,
 * which lets a resume show the saved board while `_current` keeps the catalogue data.
 */
#include "puzzle/level/levels_loader.h"

#include <fstream>
#include <iterator>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/catalogue_encryption.h"
#include "puzzle/level/colors_handler.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/level/saved_level_rules.h"
#include "puzzle/levels/level_randomizer.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

// Binary mode keeps the enciphered bytes unchanged, and the stream-buffer iterators do not skip
// whitespace bytes. An empty file gives an empty list, not `nullopt`.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

BottlesModel EmptyBottle() {
    // The parentheses matter: they make `MAX_COLORS_IN_BOTTLE` slots of the empty code, where
    // braces would make a list of just those two numbers.
    return BottlesModel{
        std::vector<int>(BottleSettings::MAX_COLORS_IN_BOTTLE, BottleSettings::EMPTY_BOTTLE_COLOR_CODE)};
}

}  // namespace

// Defined here, where `LevelsDeserialization` is a complete type; the header only declares it, and
// the `unique_ptr` member needs the full type to delete it.
LevelsLoader::LevelsLoader() = default;
LevelsLoader::~LevelsLoader() = default;

void LevelsLoader::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("levelsJson", _levelsJson);
    fields("encryptionTool", _encryptionTool);
    fields("levelsConfigurable", _levelsConfigurable);
    fields("levelRandomizerEnabledConfigurable", _levelRandomizerEnabledConfigurable);
    fields("levelRandomizerSeed", _levelRandomizerSeed);
    fields("currentLevelState", _currentLevelState);
    fields("colorsHandler", _colorsHandler);
    fields("isGameOn", _isGameOn);
    fields("onAddExtraBottle", _onAddExtraBottle);
    fields("onLevelDataDeserialized", _onLevelDataDeserialized);
}

void LevelsLoader::Initialize() {
    QuorvelSystem::Initialize();
    if (_currentLevelState) {
        auto& record = _currentLevelState->Edit();
        if (record.CurrentLevel <= 0) {
            record.CurrentLevel = 1;
            _currentLevelState->ForceSerialize();
        }
        // The parsed record is not kept between runs, so the extra bottles are appended again from
        // the saved count.
        if (DeserializeLevel(record.CurrentLevel)) {
            for (int i = 0; i < record.ExtraBottlesUsed; ++i) {
                AddExtraBottle();
            }
        }
    }
    if (_onAddExtraBottle) {
        _onAddExtraBottle->Subscribe(*this, [this] { AddExtraBottle(); });
    }
    MarkInitialized(SystemInitializationStatus::Ok);
}

void LevelsLoader::OnDisable() {
    if (_onAddExtraBottle) {
        _onAddExtraBottle->Unsubscribe(*this);
    }
}

void LevelsLoader::EnsureCatalogue() {
    if (_catalogueTried) {
        return;
    }
    // Set before the work, so a failed read or decipher is not tried again;
    // `_levelsDeserialization` stays null and look-ups return false.
    _catalogueTried = true;
    _reshuffle = _levelRandomizerEnabledConfigurable && _levelRandomizerEnabledConfigurable->Value();
    const auto path = GetWorld().FindFile(_levelsJson);
    const auto bytes = path.empty() ? std::nullopt : ReadBytes(path);
    if (!bytes) {
        Log::Error("The level catalogue " + _levelsJson + " was not found.", "LevelsLoader", 0);
        return;
    }
    auto text = _encryptionTool ? _encryptionTool->DecryptFromBytes(*bytes) : std::nullopt;
    if (!text) {
        Log::Error("The level catalogue could not be deciphered with either key pair.", "LevelsLoader", 0);
        return;
    }
    _levelsDeserialization = std::make_unique<LevelsDeserialization>(std::move(*text));
}

bool LevelsLoader::HasCatalogue() {
    EnsureCatalogue();
    return _levelsDeserialization != nullptr;
}

bool LevelsLoader::DeserializeLevel(int level) {
    EnsureCatalogue();
    level = std::max(level, 1);
    std::optional<DeserializedLevelData> found;
    if (_levelsDeserialization) {
        const OverwroteLevels* overrides = _levelsConfigurable ? &_levelsConfigurable->Value() : nullptr;
        std::optional<LevelRandomizer> randomizer;
        if (_reshuffle.value_or(false)) {
            randomizer.emplace(_levelRandomizerSeed ? std::optional<int>(_levelRandomizerSeed->Value())
                                                    : std::nullopt);
        }
        found = _levelsDeserialization->GetLevel(level, overrides, randomizer ? &*randomizer : nullptr);
    }
    if (!found) {
        _current.LevelNumber = level;
        Log::Message("Congrats, you completed the game.", "", 0);
        return false;
    }
    _current = std::move(*found);
    _deserializedLevel = level;
    if (_onLevelDataDeserialized) {
        _onLevelDataDeserialized->Invoke();
    }
    return true;
}

void LevelsLoader::StartLevel(int level, const LevelModel& levelModel, LevelStartedData levelStartedData) {
    levelStartedData.CurrentLevel = level;
    levelStartedData.LevelModel = levelModel;
    if (_colorsHandler) {
        const auto colors = _colorsHandler->AvailableColors();
        levelStartedData.Colors.assign(colors.begin(), colors.end());
    }
    // Listeners are told before this start sets the game-on flag, so the board can be announced
    // before play opens.
    OnLevelStarted.Emit(levelStartedData);
    if (_isGameOn) {
        _isGameOn->SetValue(true);
    }
}

bool LevelsLoader::PrepareResume(const GameStateData& record) {
    if (!DeserializeLevel(record.CurrentLevel)) {
        return false;
    }
    // Brings the parsed board up to the record's count: a catalogue board of 9 bottles with 2
    // extras used becomes 11 in `_current`.
    for (int i = 0; i < record.ExtraBottlesUsed; ++i) {
        AddExtraBottle();
    }
    return true;
}

bool LevelsLoader::LoadLevel(GameStateVariable& gameState, LevelStartedData levelStartedData) {
    const GameStateData& record = gameState.Value();
    if (!PrepareResume(record)) {
        return false;
    }
    // The seed is read from `_current`, so it belongs to this level only after `PrepareResume` has
    // looked the level up.
    StartLevel(record.CurrentLevel, ResumedLevelModel(record, _current.LevelModel.Seed),
               std::move(levelStartedData));
    return true;
}

void LevelsLoader::AddExtraBottle() {
    // Changes the parsed board alone; neither the saved record nor its `ExtraBottlesUsed` count is
    // touched.
    _current.LevelModel.Bottles.push_back(EmptyBottle());
}

}  // namespace tj

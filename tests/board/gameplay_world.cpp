#include "tests/board/gameplay_world.h"

#include <algorithm>
#include <vector>

#include "board/register_types.h"
#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/ui/ui_types.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/register_types.h"

namespace tj::testing {

void RegisterGameplayTypes() {
    static const bool registered = [] {
        auto& types = Types::Global();
        RegisterEngineTypes(types);
        RegisterUiTypes(types);
        RegisterFrameworkTypes(types);
        RegisterShellTypes(types);
        RegisterPuzzleTypes(types);
        RegisterBoardTypes(types);
        return true;
    }();
    (void)registered;
}

namespace {

// What the progression folder declares in the game and the board uses: the extra bottles the player owns.
// The other balances stay out, so the board's own rules answer for undo, hints and inversions.
constexpr const char* kProgressionData = R"y(
- {type: IntVariable, name: ExtraBottles, default: 3}
)y";

/// The screens, the puzzle's assets and the board's, as one document, as the game loads its data: every
/// asset exists before any is bound.
DataNode GameplayData(const std::filesystem::path& sourceAssets) {
    DataNode assets = DataNode::List();
    for (const char* folder : {"data/app", "data/puzzle", "data/board"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(sourceAssets / folder)) {
            // The start-up's initializer is the app's; nothing here brings the systems up.
            if (std::string(folder) != "data/app" || entry.path().filename() != "startup.yaml") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            DataNode document = ReadDataFile(file);
            for (auto& item : document.Items()) {
                // Of the game's systems only the screens' one: the board follows the screens.
                const std::string& type = item.At("type").Text();
                if (file.filename() != "systems.yaml" || type == "UISystem" ||
                    type == "QuorvelGameConfig_UI") {
                    assets.Items().push_back(std::move(item));
                }
            }
        }
    }
    DataNode progression = ReadDataText(kProgressionData, "progression_assets.yaml");
    for (auto& item : progression.Items()) {
        assets.Items().push_back(std::move(item));
    }
    return assets;
}

}  // namespace

GameplayWorld::GameplayWorld(const std::filesystem::path& generatedAssets,
                             const std::filesystem::path& sourceAssets)
    : _world(WorldOptions{.assetRoots = {generatedAssets, sourceAssets}}) {
    RegisterGameplayTypes();
    _application =
        std::make_unique<Application>(_world, ApplicationOptions{.headless = true, .silent = true});
    _input = std::make_unique<Input>(_world);
    _world.Provide(*_input);
    _world.Assets().LoadDocument(GameplayData(sourceAssets));
    for (const char* folder : {"board", "puzzle"}) {
        for (const auto& entry : std::filesystem::directory_iterator(sourceAssets / "prefabs" / folder)) {
            _world.Assets().AddPrefab(std::string(folder) + "/" + entry.path().stem().string(),
                                      ReadDataFile(entry.path()));
        }
    }
    _scene = &_world.LoadScene(
        ReadDataText("nodes:\n  - {name: Gameplay, prefab: board/gameplay}\n", "gameplay.yaml"), "Main");
    _world.Assets().Get<UIStateBase>("Gameplay").Activate();
    _world.Assets().Get<BoolVariable>("IsGameOn").SetValue(true);
}

GameplayWorld::~GameplayWorld() {
    _world.UnloadAllScenes();
    _world.Withdraw<Input>();
    _input.reset();
    _application.reset();
}

}  // namespace tj::testing

#pragma once

#include <any>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"
#include "framework/bus/subsystem.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/systems/platform_access.h"
#include "framework/systems/quorvel_system.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework_fixture.h"
#include "platform/device/device_info.h"
#include "platform/remote/remote_config_service.h"
#include "platform/settings/settings.h"
#include "platform/storage/preference_store.h"
#include "shell_fixture.h"

namespace tj {

/// Remote values the test sets, answered at once.
class FakeRemote final : public RemoteConfigService, public Trackable {
public:
    void Fetch(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    void Activate(const Trackable&, Answer onAnswer) override { onAnswer(true); }
    [[nodiscard]] std::string Text(std::string_view name) const override {
        auto found = values.find(std::string(name));
        return found == values.end() ? std::string() : found->second;
    }
    [[nodiscard]] std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [name, text] : values) {
            names.push_back(name);
        }
        return names;
    }
    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return RemoteFetchStatus::Success; }
    [[nodiscard]] RemoteFailure LastFailure() const override { return RemoteFailure{}; }
    std::map<std::string, std::string> values;
};

/// Stands in for the analytics handler: keeps the tutorials reported completed.
class TutorialProbe final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<AnalyticsCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (command == AnalyticsCommands::TutorialCompleted) {
            completed.push_back(std::any_cast<TutorialCompletedParameters>(parameters).tutorialName);
        }
        return {};
    }
    std::vector<std::string> completed;
};

/// What the shell stands on in the game: the shared screen states, the framework's systems and the events of
/// the start-up.
inline constexpr const char* kGameFrame = R"y(
- {type: UIState, name: Home}
- {type: UIState, name: Gameplay}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [SettingsData]}
- {type: StorageSystem, name: StorageSystem}
- type: QuorvelGameConfig_LocalizationV2
  name: GameConfig_Localization_V2
  supportedLanguages:
    - {language: English, countryCodes: [en]}
    - {language: German, countryCodes: [de]}
    - {language: French, countryCodes: [fr]}
    - {language: Spanish, countryCodes: [es]}
    - {language: Portuguese, countryCodes: [pt]}
    - {language: Arabic, countryCodes: [ar]}
- {type: LocalizationSystem, name: LocalizationSystem}
- {type: LanguageVariable, name: CurrentLanguage}
- {type: Condition_IsFirstGame, name: FirstGame}
- {type: SimpleEvent, name: OnGameStarted}
- {type: BoolEvent, name: OnFetch}
)y";

/// The shell's screens as the game ships them: its data and prefabs, the framework's screen states and
/// systems, in a world with an input module, on the test's clock, with a save store in a temporary folder.
/// `Open` brings the systems up and shows the home screen; taps go through the real input path.
class ShellSceneTest : public ShellTest {
protected:
    static std::filesystem::path SourceAssets() {
        return std::filesystem::path(std::getenv("TJ_SOURCE_DIR")) / "assets";
    }

    ~ShellSceneTest() override { world.reset(); }

    /// Starts a launch (a relaunch when one ran before); `overrides` are settings as `--set` gives them, and
    /// `extraData` data assets of other parts of the game.
    void Open(std::vector<std::string> overrides = {}, const std::string& extraData = "") {
        world.reset();
        input.reset();
        device.reset();
        store.reset();
        plainStore.reset();
        world = std::make_unique<World>(WorldOptions{.assetRoots = {SourceAssets()}, .clock = &clock});
        settings = std::make_unique<Settings>(
            Settings::Load({SourceAssets() / "settings.yaml", std::nullopt, overrides}));
        store = std::make_unique<PreferenceStore>(
            PreferenceStore::Open(folder.Path() / "save.db", PreferenceStore::Kind::Obfuscated, "key"));
        plainStore = std::make_unique<PreferenceStore>(
            PreferenceStore::Open(folder.Path() / "prefs.db", PreferenceStore::Kind::Plain));
        device = std::make_unique<DeviceInfo>(*plainStore, settings->Text("device.language"));
        access.saveStore = store.get();
        access.plainStore = plainStore.get();
        access.device = device.get();
        access.remoteConfig = &remote;
        world->Provide<Settings>(*settings);
        world->Provide<PlatformAccess>(access);
        input = std::make_unique<Input>(*world);
        world->Provide<Input>(*input);
        auto& bus = Bus();
        tutorials = &static_cast<TutorialProbe&>(bus.AddSystem(std::make_unique<TutorialProbe>()));
        // One document, so that the files may name each other's assets as the game's loading allows. The
        // framework's systems and shared states are configured here as the game configures them.
        DataNode assets = ReadDataText(kGameFrame, "game.yaml");
        for (const char* file : {"data/shell/screens.yaml", "data/shell/audio.yaml",
                                 "data/shell/systems.yaml", "data/shell/onboarding.yaml"}) {
            DataNode document = ReadDataFile(SourceAssets() / file);
            for (auto& item : document.Items()) {
                assets.Push(std::move(item));
            }
        }
        if (!extraData.empty()) {
            DataNode extra = ReadDataText(extraData, "extra.yaml");
            for (auto& item : extra.Items()) {
                assets.Push(std::move(item));
            }
        }
        world->Assets().LoadDocument(assets);
        for (const auto& entry : std::filesystem::directory_iterator(SourceAssets() / "prefabs/shell")) {
            world->Assets().AddPrefab("shell/" + entry.path().stem().string(), ReadDataFile(entry.path()));
        }
        for (const char* system : {"StorageSystem", "LocalizationSystem", "UISystem", "AudioSystem",
                                   "SafeAreaSystem", "BackButtonSystem"}) {
            auto& started = Asset<QuorvelSystem>(system);
            started.Initialize();
            // As the start-up does, a system that serves the bus gets its handler.
            if (auto* creator = dynamic_cast<SubsystemCreator*>(&started)) {
                bus.AddSystem(creator->CreateSubsystem());
            }
        }
        Step(0.1);
        scene = &LoadScene(R"y(
nodes:
  - name: Screens
    components:
      - {type: Canvas, sortingOrder: 0}
      - {type: Rect, anchorMin: [0, 0], anchorMax: [1, 1]}
    children:
      - {name: Home, prefab: shell/home}
  - {name: SettingsPopup, prefab: shell/settings}
  - {name: GenericPopup, prefab: shell/generic_popup}
  - name: Onboarding
    prefab: shell/onboarding
    components:
      - type: UIBehaviour_GenericOnboarding
        onboardingTargets: [/Screens/Home/Screen/Content/Play]
  - {name: Shell, prefab: shell/shell_services}
)y");
        Step(0.1);
        Asset<UIStateBase>("Home").Activate();
        Run(1);
    }

    Node& At(const std::string& path) {
        Node* node = scene->Find(path);
        if (node == nullptr) {
            throw std::runtime_error("no node " + path);
        }
        return *node;
    }
    /// Taps the middle of the node's rectangle, as a finger would.
    void Tap(const std::string& path) {
        input->RefreshLayouts();
        const glm::vec2 point = At(path).GetComponent<Rect>()->ScreenCenter();
        input->PointerDown(point);
        input->PointerUp(point);
        Step(0.05);
    }
    [[nodiscard]] bool Reachable(const std::string& path) {
        input->RefreshLayouts();
        auto* control = At(path).GetComponent<Selectable>();
        return control != nullptr && input->Reachable(*control);
    }
    void Back() {
        input->Back();
        Step(0.05);
    }
    [[nodiscard]] std::string Text(const std::string& path) {
        return At(path).GetComponentInChildren<Label>(true)->Text();
    }
    [[nodiscard]] UISystem& UI() { return Asset<UISystem>("UISystem"); }
    [[nodiscard]] std::string Current() {
        return UI().CurrentState() != nullptr ? UI().CurrentState()->Name() : "";
    }

    TempFolder folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<PreferenceStore> plainStore;
    std::unique_ptr<DeviceInfo> device;
    PlatformAccess access;
    FakeRemote remote;
    std::unique_ptr<Input> input;
    TutorialProbe* tutorials = nullptr;
    Node* scene = nullptr;
};

}  // namespace tj

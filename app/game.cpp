/*
 * Builds a run of the game in the constructor, drives its frames and takes it down in a fixed
 * order. Asset roots and launch options lead to the settings, the world gets its clock and seed,
 * the platform takes the settings and the world's queue, and the modules are provided to the world
 * before the first scene loads. Run hands control to the application's own loop, while Step moves
 * the manual clock and runs a single frame. A failed step leaves its message in _failure, which
 * blocks later steps.
 */
#include "app/game.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/register_all.h"
#include "app/window_events.h"
#include "engine/app/app_lifecycle.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/systems/platform_access.h"
#include "platform/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/storage/data_folder.h"

namespace tj {
namespace {

/// Writes the playtest's `--remote` answers as the JSON document the local remote configuration reads.
std::filesystem::path WriteRemoteAnswers(const std::filesystem::path& dataPath, const LaunchOptions& launch) {
    auto document = nlohmann::ordered_json::object();
    for (const auto& [name, text] : launch.remote) {
        // A name given twice keeps its last text: a=1 followed by a=2 writes one entry, a, holding
        // 2.
        document[name] = text;
    }
    const auto path = dataPath / "remote-answers.json";
    std::ofstream out(path, std::ios::trunc);
    // A text that is not UTF-8 is sent as the nearest text that is, as a server's JSON would be.
    out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    return path;
}

}  // namespace

Game::Game(Options options) : _options(std::move(options)) {
    RegisterAllTypes();
    const auto roots = FindAssetRoots(_options.executable);
    const auto& launch = _options.launch;

    std::filesystem::path declarations;
    for (const auto& root : roots) {
        if (std::filesystem::is_regular_file(root / "settings.yaml")) {
            declarations = root / "settings.yaml";
            break;
        }
    }
    Settings::Sources sources{declarations, Settings::PlayerFile(), {}};
    for (const auto& [name, value] : launch.settings) {
        sources.overrides.push_back(name + "=" + value);
    }
    const auto dataPath = DataFolder::Prepare(launch.dataDir);
    // The answers go into the folder Prepare returned, and their path must join the overrides
    // before Settings::Load reads them.
    if (!launch.remote.empty()) {
        sources.overrides.push_back("remote.source=" + WriteRemoteAnswers(dataPath, launch).string());
    }
    _settings = std::make_unique<Settings>(Settings::Load(sources));

    WorldOptions worldOptions{roots, nullptr, launch.seed.value_or(std::random_device{}())};
    // A given date is enough to choose the manual clock, even without steppedClock. The world gets
    // a raw pointer to it, so _manualClock must outlive _world.
    if (_options.steppedClock || launch.now) {
        _manualClock = std::make_unique<ManualClock>(launch.now.value_or(SystemClock().UnixSeconds()));
        worldOptions.clock = _manualClock.get();
    }
    _world = std::make_unique<World>(worldOptions);
    _platform = std::make_unique<PlatformServices>(*_settings, dataPath, _world->Queue());
    if (!launch.store.empty()) {
        auto& store = _platform->SaveStore();
        for (const auto& [key, text] : launch.store) {
            store.SetText(key, text);
        }
        // An earlier run that stored these would also have left the save marker behind.
        if (!store.Has("usePlayerPrefs")) {
            store.SetText("usePlayerPrefs", "true");
        }
        // Throwing here skips ~Game, since the constructor has not finished; the members built so
        // far are destroyed in reverse order of declaration.
        if (auto flushed = store.Flush(); !flushed) {
            throw std::runtime_error("cannot write the stored values: " + flushed.error);
        }
    }

    ApplicationOptions appOptions;
    appOptions.headless = _options.headless;
    appOptions.silent = _options.headless;
    if (auto icon = _world->FindFile("art/app/icon.png"); !icon.empty()) {
        appOptions.icon = icon;
    }
    _application = std::make_unique<Application>(*_world, appOptions);
    _input = std::make_unique<Input>(*_world);
    _world->Provide(*_input);
    _lifecycle = std::make_unique<AppLifecycle>();
    _world->Provide(*_lifecycle);
    _windowEvents = std::make_unique<WindowEvents>(*_application, *_input, *_lifecycle);
    _application->SetEvents(_windowEvents.get());
    _world->Provide(*_application);
    _world->Provide(*_settings);
    _world->Provide(*_platform);
    _platformAccess = std::make_unique<PlatformAccess>(PlatformAccess::From(*_platform));
    _platformAccess->qaBackend = _settings->Text("qa.backendAddress");
    _world->Provide(*_platformAccess);
    // Modules that assets or scene components look up in the world have to be provided before this
    // point.
    _world->LoadAssets();
    _world->LoadScene("loading");
}

Game::~Game() {
    // Scenes and assets go before the modules they draw, sound and listen with.
    if (_application) {
        _application->SetEvents(nullptr);
    }
    if (_world) {
        _world->Shutdown();
    }
    // WindowEvents holds references to the application, the input and the life cycle, so it goes
    // before all three.
    _windowEvents.reset();
    _lifecycle.reset();
    _input.reset();
    _application.reset();
    _platform.reset();
    _world.reset();
}

int Game::Run() {
    return _application->Run();
}

void Game::Step(double seconds) {
    // A frame that threw left its scenes half built; stepping them again would only hide the first error.
    if (_failure) {
        throw std::runtime_error(*_failure);
    }
    // The clock moves before the frame runs: from 100, Step(0.5) runs its frame at 100.5.
    if (_manualClock) {
        _manualClock->Advance(seconds);
    }
    try {
        _application->Frame(seconds);
    } catch (const std::exception& error) {
        // The text alone is kept. The first failure leaves with its own exception type, while
        // later steps throw std::runtime_error with the same message.
        _failure = error.what();
        throw;
    }
}

}  // namespace tj

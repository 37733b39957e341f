#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class SimpleEvent;

enum class InitializerState { None = 0, MissingDependency = 1, InProgress = 2, Done = 3 };

/// One entry of the start-up list: a system to start, or a bus handler (by registered class name) to add.
/// A handler whose name holds "Mock" is added after the real ones, so it answers first.
struct InitializerItem {
    Ref<QuorvelSystem> system;
    std::string subsystem;
    bool lazy = false;
    bool enabled = true;
    InitializerState state = InitializerState::None;

    void Describe(Fields& fields);
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] bool IsSystem() const { return static_cast<bool>(system); }
    [[nodiscard]] bool Mock() const { return subsystem.find("Mock") != std::string::npos; }
};

/// Brings the game's systems up behind the loading screen. When its main start event fires it makes the bus,
/// pre-initialises every enabled system, logs each missing dependency, registers the main handlers (real
/// before mock), sends `loading_start` (with the last session's app-kill stamps), reports `loading_progress`
/// every 5 s, and starts each main system as soon as all its dependencies report ready. When every main
/// system is done (or can never start for a missing dependency) it fires its completion event, notifies
/// `InitializerEvents.AllSystemsInitialized` and sends `loading_end`. The lazy start event does the same for
/// the lazy items, without analytics, and notifies the bus event again. A main system may wait on a lazy one:
/// every report re-runs each pass that has started.
///
/// Data: `mainInit`, `mainInitHandled`, `lazyInit`, `lazyInitHandled` (SimpleEvents), `items`.
class QuorvelAutoInitializer final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void MainInit();
    void LazyInit();

    [[nodiscard]] bool MainSystemsInitialized() const { return _main.completed; }
    [[nodiscard]] bool LazySystemsInitialized() const { return _lazy.completed; }
    [[nodiscard]] const std::vector<InitializerItem>& Items() const { return _items; }
    /// This launch's loading sequence id ("" before the main pass).
    [[nodiscard]] static std::string LoadingSequenceId(const World& world);

private:
    struct Pass {
        std::vector<InitializerItem*> items;
        bool started = false;
        bool running = false;
        bool repeat = false;
        bool completed = false;
        std::function<void()> complete;
    };

    void RegisterHandlers(bool lazy);
    void Start(Pass& pass);
    void RunPass(Pass& pass);
    void CheckCompletion(Pass& pass);
    void OnItemInitialized(InitializerItem& item);
    void ReportProgress();
    [[nodiscard]] std::vector<QuorvelSystem*> EnabledSystems() const;
    [[nodiscard]] InitializerItem* ItemOf(const QuorvelSystem* system);

    Ref<SimpleEvent> _mainInit;
    Ref<SimpleEvent> _mainInitHandled;
    Ref<SimpleEvent> _lazyInit;
    Ref<SimpleEvent> _lazyInitHandled;
    std::vector<InitializerItem> _items;
    Pass _main;
    Pass _lazy;
    std::string _loadingSequenceId;
    TimerHandle _progress;
};

}  // namespace tj

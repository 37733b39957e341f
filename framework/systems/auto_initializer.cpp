#include "framework/systems/auto_initializer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/bus/subsystem_types.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/logging/log_utils.h"
#include "framework/systems/app_kill_detection.h"
#include "framework/systems/loading_time.h"
#include "framework/variables/dispatcher.h"

namespace tj {
namespace {

constexpr double kProgressInterval = 5;

const char* StateName(InitializerState state) {
    switch (state) {
        case InitializerState::None:
            return "None";
        case InitializerState::MissingDependency:
            return "MissingDependency";
        case InitializerState::InProgress:
            return "InProgress";
        case InitializerState::Done:
            return "Done";
    }
    return "None";
}

}  // namespace

void InitializerItem::Describe(Fields& fields) {
    fields("system", system);
    fields("subsystem", subsystem);
    fields("lazy", lazy);
    fields("enabled", enabled);
    if (fields.GetMode() == Fields::Mode::Read && !subsystem.empty() &&
        !SubsystemTypes::Global().Has(subsystem)) {
        throw fields.Error("no bus handler named '" + subsystem + "'");
    }
}

std::string InitializerItem::Name() const {
    if (!subsystem.empty()) {
        return subsystem;
    }
    if (!system) {
        return "";
    }
    std::string name = system->Name();
    if (auto at = name.find("QuorvelSystem_"); at != std::string::npos) {
        name.erase(at, 14);
    }
    return name;
}

void QuorvelAutoInitializer::Describe(Fields& fields) {
    fields("mainInit", _mainInit);
    fields("mainInitHandled", _mainInitHandled);
    fields("lazyInit", _lazyInit);
    fields("lazyInitHandled", _lazyInitHandled);
    fields("items", _items);
}

void QuorvelAutoInitializer::OnEnable() {
    if (_mainInit && _mainInitHandled) {
        _mainInit->Unsubscribe(*this);
        _mainInit->Subscribe(*this, [this] { MainInit(); });
        if (_lazyInit && _lazyInitHandled) {
            _lazyInit->Unsubscribe(*this);
            _lazyInit->Subscribe(*this, [this] { LazyInit(); });
        }
    }
}

void QuorvelAutoInitializer::OnDisable() {
    if (_mainInit) {
        _mainInit->Unsubscribe(*this);
    }
    if (_lazyInit) {
        _lazyInit->Unsubscribe(*this);
    }
}

std::string QuorvelAutoInitializer::LoadingSequenceId(const World& world) {
    auto* initializer = world.Find<QuorvelAutoInitializer>();
    return initializer != nullptr ? initializer->_loadingSequenceId : "";
}

std::vector<QuorvelSystem*> QuorvelAutoInitializer::EnabledSystems() const {
    std::vector<QuorvelSystem*> systems;
    for (const auto& item : _items) {
        if (item.enabled && item.IsSystem()) {
            systems.push_back(item.system.Get());
        }
    }
    return systems;
}

InitializerItem* QuorvelAutoInitializer::ItemOf(const QuorvelSystem* system) {
    for (auto& item : _items) {
        if (item.enabled && item.system.Get() == system) {
            return &item;
        }
    }
    return nullptr;
}

void QuorvelAutoInitializer::RegisterHandlers(bool lazy) {
    auto& bus = Facade::CreateInstance(GetWorld());
    std::vector<const InitializerItem*> handlers;
    for (const auto& item : _items) {
        if (item.enabled && !item.IsSystem() && !item.subsystem.empty() && item.lazy == lazy) {
            handlers.push_back(&item);
        }
    }
    std::stable_sort(
        handlers.begin(), handlers.end(),
        [](const InitializerItem* a, const InitializerItem* b) { return !a->Mock() && b->Mock(); });
    for (const auto* item : handlers) {
        bus.AddSystem(SubsystemTypes::Global().Make(item->subsystem));
    }
}

void QuorvelAutoInitializer::MainInit() {
    auto& world = GetWorld();
    world.Provide<QuorvelAutoInitializer>(*this);
    _main = Pass{};
    _lazy = Pass{};
    for (auto& item : _items) {
        item.state = InitializerState::None;
        if (item.system) {
            item.system->Reset();
        }
    }
    LoggersDispatcher::EnsureInstanceExists(world);
    Facade::CreateInstance(world);

    const auto enabled = EnabledSystems();
    for (auto* system : enabled) {
        system->PreInitialize();
    }
    for (auto& item : _items) {
        if (!item.enabled || !item.IsSystem()) {
            continue;
        }
        for (const auto& dependency : item.system->Dependencies()) {
            if (dependency && std::find(enabled.begin(), enabled.end(), dependency.Get()) == enabled.end()) {
                CoreLogger.Log(
                    "Missing dependency " + dependency->Name() + " for system " + item.system->Name() + ".",
                    LogSeverity::Error);
                item.state = InitializerState::MissingDependency;
            }
        }
    }
    // A system that waits on one that can never start can never start either; say so rather than hang.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& item : _items) {
            if (!item.enabled || !item.IsSystem() || item.state != InitializerState::None) {
                continue;
            }
            for (const auto& dependency : item.system->Dependencies()) {
                auto* blocked = ItemOf(dependency.Get());
                if (blocked != nullptr && blocked->state == InitializerState::MissingDependency) {
                    CoreLogger.Log("System " + item.system->Name() + " cannot start: its dependency " +
                                       dependency->Name() + " cannot start.",
                                   LogSeverity::Error);
                    item.state = InitializerState::MissingDependency;
                    changed = true;
                    break;
                }
            }
        }
    }
    RegisterHandlers(false);

    auto& random = world.GetRandom();
    const auto high = random.Next();
    const auto low = random.Next();
    _loadingSequenceId =
        fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                    0x8000 | (low >> 48 & 0x3fff), low & 0xffffffffffffULL);
    std::vector<Parameter> start{{"loading_sequence_id", _loadingSequenceId}};
    for (auto& parameter : AppKillDetection::ProcessLastSessionParameters(world)) {
        start.push_back(std::move(parameter));
    }
    AppKillDetection::SubscribeToEvents(world, *this);
    CustomAnalyticsShortcuts::LogEvent(world, "loading_start", std::move(start));
    _progress = world.GetScheduler().Every(*this, kProgressInterval, [this] { ReportProgress(); });

    for (auto& item : _items) {
        if (item.enabled && item.IsSystem() && !item.lazy) {
            _main.items.push_back(&item);
        }
    }
    _main.complete = [this] {
        _progress.Stop();
        CoreLogger.Log("Main systems initialized", LogSeverity::Info);
        if (_mainInitHandled) {
            _mainInitHandled->Invoke();
        }
        auto& w = GetWorld();
        Facade::CreateInstance(w).Notify(InitializerEvents::AllSystemsInitialized);
        CustomAnalyticsShortcuts::LogEvent(
            w, "loading_end",
            {{"loading_sequence_id", _loadingSequenceId}, {"loading_time", LoadingTime::Current(w)}});
    };
    Start(_main);
}

void QuorvelAutoInitializer::LazyInit() {
    if (_lazy.started) {
        return;
    }
    RegisterHandlers(true);
    for (auto& item : _items) {
        if (item.enabled && item.IsSystem() && item.lazy) {
            _lazy.items.push_back(&item);
        }
    }
    _lazy.complete = [this] {
        if (_lazyInitHandled) {
            _lazyInitHandled->Invoke();
        }
        Facade::CreateInstance(GetWorld()).Notify(InitializerEvents::AllSystemsInitialized);
    };
    Start(_lazy);
    // A main system may have waited for one of these.
    if (_main.started && !_main.completed) {
        RunPass(_main);
    }
}

void QuorvelAutoInitializer::ReportProgress() {
    std::vector<Parameter> parameters{{"loading_sequence_id", _loadingSequenceId},
                                      {"loading_time", LoadingTime::Current(GetWorld())}};
    for (const auto* item : _main.items) {
        parameters.emplace_back("System_" + item->Name(), StateName(item->state));
    }
    CoreLogger.Log("loading_progress " + Parameter::ToInlineJsonLikeString(parameters), LogSeverity::Info);
    CustomAnalyticsShortcuts::LogEvent(GetWorld(), "loading_progress", std::move(parameters));
}

void QuorvelAutoInitializer::Start(Pass& pass) {
    pass.started = true;
    RunPass(pass);
}

void QuorvelAutoInitializer::RunPass(Pass& pass) {
    if (pass.running) {
        pass.repeat = true;
        return;
    }
    pass.running = true;
    do {
        pass.repeat = false;
        for (auto* item : pass.items) {
            if (item->state != InitializerState::None) {
                continue;
            }
            const auto& dependencies = item->system->Dependencies();
            const bool ready =
                std::all_of(dependencies.begin(), dependencies.end(),
                            [](const Ref<QuorvelSystem>& d) { return !d || d->Initialized(); });
            if (!ready) {
                continue;
            }
            item->state = InitializerState::InProgress;
            QuorvelSystem* system = item->system.Get();
            system->onSystemInitialized.DisconnectOwner(*this);
            system->onSystemInitialized.Connect(*this, [this, item] { OnItemInitialized(*item); });
            try {
                system->Initialize();
            } catch (...) {
                auto error = std::current_exception();
                Dispatcher::RunOnMain(GetWorld(), *system, [system, error] {
                    system->ForceMarkInitialized(SystemInitializationStatus::Error);
                    SystemsLogger.Exception(error, LogSeverity::Alert,
                                            "Error initializing system " + system->Name() + ".");
                });
            }
        }
    } while (pass.repeat);
    pass.running = false;
    CheckCompletion(pass);
}

void QuorvelAutoInitializer::CheckCompletion(Pass& pass) {
    if (!pass.started || pass.completed) {
        return;
    }
    const bool finished = std::all_of(pass.items.begin(), pass.items.end(), [](const InitializerItem* item) {
        return item->state == InitializerState::Done || item->state == InitializerState::MissingDependency;
    });
    if (!finished) {
        return;
    }
    pass.completed = true;
    // At the next drain, also for an empty list, so whoever started the pass has returned first.
    Dispatcher::RunOnMain(GetWorld(), *this, [complete = pass.complete] { complete(); });
}

void QuorvelAutoInitializer::OnItemInitialized(InitializerItem& item) {
    item.state = InitializerState::Done;
    QuorvelSystem* system = item.system.Get();
    system->onSystemInitialized.DisconnectOwner(*this);
    if (auto* creator = dynamic_cast<SubsystemCreator*>(system)) {
        if (auto handler = creator->CreateSubsystem()) {
            Facade::CreateInstance(GetWorld()).AddSystem(std::move(handler));
        }
    }
    for (Pass* pass : {&_main, &_lazy}) {
        if (pass->started && !pass->completed) {
            RunPass(*pass);
        }
    }
}

}  // namespace tj

/*
 * Routes commands to the subsystems registered for their group, and events to their subscribers.
 * AddSystem fills the group table that the execute calls read, and its signal wakes lazy commands
 * that came before their handler. Events take another path: Subscribe queues a subscriber, the
 * next Publish takes it into the list and calls it, and the value is then kept as history for
 * later subscribers to replay. Handlers and callbacks run inside the call that triggers them and
 * may re-enter the bus, which is why lists are copied before they are walked.
 */
#include "framework/bus/facade.h"

#include "engine/app/app_lifecycle.h"
#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/contracts/initializer_events.h"
#include "framework/logging/log.h"

namespace tj {

Facade& Facade::CreateInstance(World& world) {
    // A second call must not connect the lifecycle again, or each pause would be notified twice.
    // The lifecycle has to be in the world before the first call, as later ones return here.
    if (auto* existing = Instance(world)) {
        return *existing;
    }
    auto& made = static_cast<Facade&>(world.Assets().Add(std::make_unique<Facade>(), "Facade"));
    world.Provide<Facade>(made);
    // The application's pause, focus and quit reach every part through the bus from here on.
    if (auto* lifecycle = world.Find<AppLifecycle>()) {
        Facade* bus = &made;
        lifecycle->OnPause.Connect(made, [bus](bool paused) {
            bus->Notify(ApplicationSubsystemEvents::OnApplicationPause, paused);
        });
        lifecycle->OnFocus.Connect(made, [bus](bool focused) {
            bus->Notify(ApplicationSubsystemEvents::OnApplicationFocus, focused);
        });
        lifecycle->OnQuit.Connect(made,
                                  [bus] { bus->Notify(ApplicationSubsystemEvents::OnApplicationQuit); });
    }
    return made;
}

Facade* Facade::Instance(const World& world) {
    return world.Find<Facade>();
}

Subsystem& Facade::AddSystem(std::unique_ptr<Subsystem> system) {
    Subsystem& added = *system;
    _systems.push_back(std::move(system));
    added.AddSupportedCommandGroups();
    // Runs before the groups are linked, so a command executed from within Initialize does not
    // reach this system yet.
    added.Initialize();
    for (const auto& group : added.Commands()) {
        auto& handlers = _commandsLinker[group];
        // The newest goes to the front: after A and then B the list is B, A, so Execute calls B
        // first and ExecuteNewest asks B alone.
        handlers.insert(handlers.begin(), &added);
    }
    SystemAdded.Emit(added);
    return added;
}

bool Facade::HasHandler(const Command& command) const {
    auto found = _commandsLinker.find(command.Group());
    return found != _commandsLinker.end() && !found->second.empty();
}

// Always ends in a throw, which ExecuteNewest relies on before it reads the entry it looked up.
void Facade::ReportNoHandler(const Command& command) {
    auto error = std::make_exception_ptr(CommandHasNoHandler(command));
    CustomAnalyticsShortcuts::LogException(*this, error, "");
    std::rethrow_exception(error);
}

void Facade::Execute(const Command& command, const std::any& parameters, bool requireReceiver) {
    auto found = _commandsLinker.find(command.Group());
    if (found == _commandsLinker.end() || found->second.empty()) {
        if (requireReceiver) {
            ReportNoHandler(command);
        }
        return;
    }
    // A handler may register further handlers while it runs; walk the list as it stood.
    const auto handlers = found->second;
    for (Subsystem* handler : handlers) {
        handler->ExecuteCommand(command, parameters);
    }
}

std::any Facade::ExecuteNewest(const Command& command, const std::any& parameters) {
    auto found = _commandsLinker.find(command.Group());
    if (found == _commandsLinker.end() || found->second.empty()) {
        ReportNoHandler(command);
    }
    return found->second.front()->ExecuteCommand(command, parameters);
}

void Facade::ExecuteLazy(const Command& command, std::any parameters, std::function<void()> callback,
                         std::function<void(std::exception_ptr)> onException) {
    RunLazy(
        command, std::move(parameters),
        [callback = std::move(callback)](std::any) {
            if (callback) {
                callback();
            }
        },
        std::move(onException), false);
}

void Facade::RunLazy(const Command& command, std::any parameters, std::function<void(std::any)> callback,
                     std::function<void(std::exception_ptr)> onException, bool typed) {
    // With a handler present the command runs at once, and what it throws goes straight to the
    // caller, not to onException.
    if (HasHandler(command)) {
        if (typed) {
            callback(ExecuteNewest(command, parameters));
        } else {
            Execute(command, parameters);
            callback({});
        }
        return;
    }
    // Shared because the connection's number is known only after Connect returns, while the
    // callback needs it to disconnect; 0 means not connected or already served.
    auto id = std::make_shared<int>(0);
    *id = SystemAdded.Connect(
        *this, [this, id, command, parameters = std::move(parameters), callback = std::move(callback),
                onException = std::move(onException)](Subsystem& added) {
            if (*id == 0 || !added.SupportsCommand(command)) {
                return;
            }
            // Given up before the command runs, so a system added by the handler itself does not
            // serve the command a second time.
            SystemAdded.Disconnect(*id);
            *id = 0;
            std::any result;
            try {
                result = added.ExecuteCommand(command, parameters);
            } catch (...) {
                if (onException) {
                    onException(std::current_exception());
                }
                throw;
            }
            // Outside the try block, so a failure of the callback is not reported as one of the
            // command.
            callback(std::move(result));
        });
}

// Command and parameters come by value, so they live in the coroutine across the wait. A deferred
// command's failure is kept in the shared slot and rethrown here to the awaiting caller; a command
// that runs at once skips the wait.
Task<void> Facade::AwaitableExecute(Command command, std::any parameters) {
    auto error = std::make_shared<std::exception_ptr>();
    Completion done;
    ExecuteLazy(
        command, std::move(parameters), [done]() mutable { done.Complete(); },
        [error, done](std::exception_ptr e) mutable {
            *error = e;
            done.Complete();
        });
    if (!done.IsComplete()) {
        auto wait = done.Wait();
        co_await wait;
    }
    if (*error) {
        std::rethrow_exception(*error);
    }
}

void Facade::Subscribe(const Event& event, std::function<void(const std::any&)> call, const Trackable& holder,
                       bool singleUse, bool history) {
    auto subscriber = std::make_shared<Subscriber>(
        Subscriber{OwnerWatch(holder), holder.LifeToken(), std::move(call), singleUse});
    auto& observer = _eventsLinker[event.ToString()];
    const auto& past = _eventsHistory[event.ToString()];
    // With 1, 2, 3 in the history, a single-use subscriber is called with 3 and never registered,
    // while a lasting one is queued and then replays 1, 2, 3 in order.
    if (singleUse && history && !past.empty()) {
        subscriber->call(past.back());
        return;
    }
    observer.toAdd.push_back(subscriber);
    if (history && !singleUse) {
        // Copy: a callback may notify the event again while the replay runs.
        const auto replay = past;
        for (const auto& item : replay) {
            // A callback in the replay may have removed its own subscription or ended its holder.
            if (subscriber->removed || !subscriber->holder.Alive()) {
                break;
            }
            subscriber->call(item);
        }
    }
}

void Facade::AddSubscriber(const Event& event, std::function<void()> callback, const Trackable& holder,
                           bool singleUse, bool history) {
    Subscribe(
        event, [callback = std::move(callback)](const std::any&) { callback(); }, holder, singleUse, history);
}

void Facade::RemoveSubscribers(const Event& event, const Trackable& holder) {
    auto& observer = _eventsLinker[event.ToString()];
    auto token = holder.LifeToken().lock();
    auto held = [&](const SubscriberPtr& subscriber) { return subscriber->holderToken.lock() == token; };
    for (const auto& subscriber : observer.subscribers) {
        if (held(subscriber) && !subscriber->removed) {
            subscriber->removed = true;
            observer.toRemove.push_back(subscriber);
        }
    }
    std::erase_if(observer.toAdd, [&](const SubscriberPtr& subscriber) {
        if (held(subscriber)) {
            subscriber->removed = true;
            return true;
        }
        return false;
    });
}

void Facade::Publish(const Event& event, std::any value) {
    const auto key = event.ToString();
    auto& observer = _eventsLinker[key];
    // Queued changes take effect here, before the snapshot, so a subscriber added during a
    // notification waits for the next one.
    for (auto& added : observer.toAdd) {
        observer.subscribers.push_back(std::move(added));
    }
    observer.toAdd.clear();
    for (const auto& removed : observer.toRemove) {
        std::erase(observer.subscribers, removed);
    }
    observer.toRemove.clear();

    // Walk a copy: a callback may subscribe, remove or notify this very event again.
    const auto snapshot = observer.subscribers;
    observer.notifying = true;
    for (const auto& subscriber : snapshot) {
        // A nested notification may have spent a subscriber that this snapshot still holds.
        if (subscriber->spent) {
            continue;
        }
        if (!subscriber->holder.Alive()) {
            subscriber->spent = true;
            std::erase(_eventsLinker[key].subscribers, subscriber);
            continue;
        }
        if (subscriber->singleUse) {
            // Spent before the call, so a nested notification does not call it a second time.
            subscriber->spent = true;
            std::erase(_eventsLinker[key].subscribers, subscriber);
        }
        try {
            subscriber->call(value);
        } catch (...) {
            _eventsLinker[key].notifying = false;
            // Logged with this text whatever was thrown; the exception then goes on to the
            // notifier, and the remaining subscribers are not called.
            CoreLogger.Log(
                "Object reference not set when trying to notify a subscriber. Check if you forgot to remove "
                "the subscriber",
                LogSeverity::Error);
            throw;
        }
    }
    _eventsLinker[key].notifying = false;
    // Added after the calls, so the value of a nested notification stands before this one.
    _eventsHistory[key].push_back(std::move(value));
}

std::size_t Facade::HistoryCount(const Event& event) const {
    // Unlike operator[], find adds no empty entry for an event that was never notified.
    auto found = _eventsHistory.find(event.ToString());
    return found == _eventsHistory.end() ? 0 : found->second.size();
}

}  // namespace tj

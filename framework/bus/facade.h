#pragma once

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/asset.h"
#include "framework/bus/command.h"
#include "framework/bus/subsystem.h"
#include "framework/bus/type_name.h"

namespace tj {

class World;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// The command and event bus of one game. Commands go to the handlers registered for their group: the
/// plain `Execute` runs every handler, newest first, and drops the results; the typed `Execute<T>` asks the
/// newest handler alone and returns its result. Events go to subscribers at once and are remembered, so a
/// late subscriber can ask to hear what it missed. Everything is synchronous, on the main thread.
///
/// There is one bus per world, made by `CreateInstance` (the start-up does it first) and kept with the
/// world's assets; `Instance` is empty until then. Subscriptions belong to a holder and end with it.
class Facade final : public Asset {
public:
    static Facade& CreateInstance(World& world);
    [[nodiscard]] static Facade* Instance(const World& world);

    /// Registers a handler: its groups are filled, it is initialised, and it goes to the front of the handler
    /// list of each of its groups; then `SystemAdded` is told.
    Subsystem& AddSystem(std::unique_ptr<Subsystem> system);
    template <typename T>
    T& AddSystem() {
        return static_cast<T&>(AddSystem(std::make_unique<T>()));
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Subsystem>>& Systems() const { return _systems; }
    [[nodiscard]] bool HasHandler(const Command& command) const;
    Signal<Subsystem&> SystemAdded;

    /// Runs the command on every handler of its group, newest first. Without one it returns silently, or,
    /// when a receiver is required, reports and throws `CommandHasNoHandler`.
    void Execute(const Command& command, const std::any& parameters = {}, bool requireReceiver = false);

    /// Asks the newest handler; throws `CommandHasNoHandler` without one and `CommandReturnTypeInvalid` for a
    /// result of another type (an empty result is a null pointer or an empty optional where T allows one).
    template <typename T>
    T Execute(const Command& command, const std::any& parameters = {}) {
        return Convert<T>(command, ExecuteNewest(command, parameters));
    }

    /// Runs the command now when its group has a handler, else as soon as the first such handler is added.
    void ExecuteLazy(const Command& command, std::any parameters, std::function<void()> callback,
                     std::function<void(std::exception_ptr)> onException = {});
    template <typename T>
    void ExecuteLazy(const Command& command, std::any parameters, std::function<void(T)> callback,
                     std::function<void(std::exception_ptr)> onException = {}) {
        RunLazy(
            command, std::move(parameters),
            [this, command, callback = std::move(callback)](std::any result) {
                callback(Convert<T>(command, std::move(result)));
            },
            std::move(onException), true);
    }

    /// `ExecuteLazy` as an awaited task; a handler's exception reaches the awaiting routine.
    Task<void> AwaitableExecute(Command command, std::any parameters = {});
    template <typename T>
    Task<T> AwaitableExecute(Command command, std::any parameters = {}) {
        auto result = std::make_shared<std::optional<T>>();
        auto error = std::make_shared<std::exception_ptr>();
        Completion done;
        ExecuteLazy<T>(
            command, std::move(parameters),
            [result, done](T value) mutable {
                result->emplace(std::move(value));
                done.Complete();
            },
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
        co_return std::move(**result);
    }

    /// Subscribes `callback` for as long as `holder` lives. A plain subscriber first hears the next
    /// notification. With `history` it also hears every past one at once, oldest first; with `singleUse` it
    /// hears one notification only (with both, the latest past one at once when there was one).
    void AddSubscriber(const Event& event, std::function<void()> callback, const Trackable& holder,
                       bool singleUse = false, bool history = false);
    template <typename T>
    void AddSubscriber(const Event& event, std::function<void(const T&)> callback, const Trackable& holder,
                       bool singleUse = false, bool history = false) {
        Subscribe(
            event,
            [event, callback = std::move(callback)](const std::any& value) {
                const T* typed = std::any_cast<T>(&value);
                if (typed == nullptr) {
                    throw std::logic_error(event.ToString() + " does not carry a " +
                                           ReadableTypeName(typeid(T)));
                }
                callback(*typed);
            },
            holder, singleUse, history);
    }
    /// Removes `holder`'s subscriptions: queued ones at once, active ones from the next notification on.
    void RemoveSubscribers(const Event& event, const Trackable& holder);

    void Notify(const Event& event) { Publish(event, std::any()); }
    template <typename T>
    void Notify(const Event& event, T value) {
        Publish(event, std::any(std::move(value)));
    }
    /// How often the event has been notified.
    [[nodiscard]] std::size_t HistoryCount(const Event& event) const;

private:
    struct Subscriber {
        OwnerWatch holder;
        std::weak_ptr<const Trackable::Token> holderToken;
        std::function<void(const std::any&)> call;
        bool singleUse = false;
        bool removed = false;
        bool spent = false;
    };
    using SubscriberPtr = std::shared_ptr<Subscriber>;
    struct Observer {
        std::vector<SubscriberPtr> subscribers;
        std::vector<SubscriberPtr> toAdd;
        std::vector<SubscriberPtr> toRemove;
        bool notifying = false;
    };

    std::any ExecuteNewest(const Command& command, const std::any& parameters);
    void RunLazy(const Command& command, std::any parameters, std::function<void(std::any)> callback,
                 std::function<void(std::exception_ptr)> onException, bool typed);
    void ReportNoHandler(const Command& command);
    void Subscribe(const Event& event, std::function<void(const std::any&)> call, const Trackable& holder,
                   bool singleUse, bool history);
    void Publish(const Event& event, std::any value);

    template <typename T>
    T Convert(const Command& command, std::any result) {
        if (T* typed = std::any_cast<T>(&result)) {
            return std::move(*typed);
        }
        if (!result.has_value()) {
            if constexpr (std::is_pointer_v<T> || IsOptional<T>::value) {
                return T{};
            }
        }
        throw CommandReturnTypeInvalid(command, result.has_value() ? ReadableTypeName(result.type()) : "null",
                                       ReadableTypeName(typeid(T)));
    }

    std::vector<std::unique_ptr<Subsystem>> _systems;
    std::map<std::string, std::vector<Subsystem*>, std::less<>> _commandsLinker;
    std::map<std::string, Observer, std::less<>> _eventsLinker;
    std::map<std::string, std::vector<std::any>, std::less<>> _eventsHistory;
};

}  // namespace tj

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"

namespace tj {

class SimpleEvent;

/// A table of named, counted processes in progress (a rewarded ad showing, a collect animation running, a
/// tutorial step waiting). While it holds any, the game's input blocker keeps the interface deaf. Each
/// `AddProcess` adds a subprocess with an amount; `RemoveProcess` takes amounts off the oldest first; a
/// process ends with its last subprocess. A process still present after its predicted duration is logged
/// and removed, so a forgotten one cannot block input for good. Every change, also emptying the table when
/// its start event fires, tells the subscribers.
class ProcessesVariable final : public Asset {
public:
    struct Subprocess {
        int amount = 0;
        int hash = 0;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddProcess(const std::string& name, int amount = 1, std::optional<float> predictedDuration = {},
                    std::optional<std::string> hashText = {});
    void RemoveProcess(const std::string& name, int amount = 1);
    void RemoveProcessByHash(const std::string& name, int hash);
    void RemoveProcessByHash(const std::string& name, const std::string& hashText);
    /// Empties the table.
    void Initialize();

    [[nodiscard]] bool IsEmpty() const { return _processes.empty(); }
    [[nodiscard]] bool Contains(const std::string& name) const { return _processes.contains(name); }
    [[nodiscard]] std::vector<std::string> Names() const;

    int Subscribe(const Trackable& owner, std::function<void()> callback) {
        return _onProcessesChanged.Connect(owner, std::move(callback));
    }
    void Unsubscribe(const Trackable& owner) { _onProcessesChanged.DisconnectOwner(owner); }

private:
    static int HashOf(const std::string& text);

    Ref<SimpleEvent> _whenToInitialize;
    std::map<std::string, std::vector<Subprocess>> _processes;
    Signal<> _onProcessesChanged;
};

}  // namespace tj

/*
 * Keeps, for each process name, a list of subprocesses in the order they were added, and signals
 * the subscribers once the table has changed. Adding can also start a timer, which later looks its
 * own entry up by name and hash and removes it if it is still there. A name is erased together
 * with its last entry, so the map alone answers whether anything is running.
 */
#include "framework/variables/processes_variable.h"

#include <functional>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"

namespace tj {
namespace {

// Shared by all tables and not reset when one is emptied, so the number of a cleared entry is not
// handed out again while its timer may still be pending.
int hashCounter = 0;

}  // namespace

void ProcessesVariable::Describe(Fields& fields) {
    fields("whenToInitialize", _whenToInitialize);
}

void ProcessesVariable::OnEnable() {
    if (_whenToInitialize) {
        _whenToInitialize->Subscribe(*this, [this] { Initialize(); });
    }
}

void ProcessesVariable::OnDisable() {
    if (_whenToInitialize) {
        _whenToInitialize->Unsubscribe(*this);
    }
}

int ProcessesVariable::HashOf(const std::string& text) {
    // The mask clears the sign bit, so the result is never negative. `std::hash` promises equal
    // results only within one run, so these numbers must not be stored.
    return static_cast<int>(std::hash<std::string>()(text) & 0x7fffffff);
}

void ProcessesVariable::AddProcess(const std::string& name, int amount,
                                   std::optional<float> predictedDuration,
                                   std::optional<std::string> hashText) {
    const int hash = hashText ? HashOf(*hashText) : hashCounter++;
    _processes[name].push_back({amount, hash});
    if (predictedDuration) {
        // Removing a process does not cancel this timer, so it captures copies and searches
        // afresh; with the name or hash gone it does nothing.
        GetWorld().GetScheduler().After(*this, *predictedDuration, [this, name, hash] {
            auto found = _processes.find(name);
            if (found == _processes.end()) {
                return;
            }
            for (const auto& sub : found->second) {
                if (sub.hash == hash) {
                    CoreLogger.Exception(
                        std::make_exception_ptr(std::runtime_error(
                            "Process '" + name +
                            "' still exists after its predicted duration and will be removed.")),
                        LogSeverity::Error);
                    RemoveProcessByHash(name, hash);
                    // The removal erased an element of the vector this loop walks, perhaps the
                    // vector too, so the loop must end here.
                    return;
                }
            }
        });
    }
    _onProcessesChanged.Emit();
}

void ProcessesVariable::RemoveProcess(const std::string& name, int amount) {
    auto found = _processes.find(name);
    if (found == _processes.end()) {
        return;
    }
    auto& subs = found->second;
    // With amounts 2 and 3, removing 4 erases the first, leaving 2 to take, and cuts the second to
    // 1. Any surplus beyond the total is dropped.
    while (amount >= 1 && !subs.empty()) {
        if (subs.front().amount > amount) {
            subs.front().amount -= amount;
            break;
        }
        amount -= subs.front().amount;
        subs.erase(subs.begin());
    }
    if (subs.empty()) {
        _processes.erase(found);
    }
    _onProcessesChanged.Emit();
}

void ProcessesVariable::RemoveProcessByHash(const std::string& name, int hash) {
    auto found = _processes.find(name);
    if (found == _processes.end()) {
        return;
    }
    auto& subs = found->second;
    auto sub = std::find_if(subs.begin(), subs.end(), [hash](const Subprocess& s) { return s.hash == hash; });
    if (sub == subs.end()) {
        return;
    }
    subs.erase(sub);
    if (subs.empty()) {
        _processes.erase(found);
    }
    _onProcessesChanged.Emit();
}

void ProcessesVariable::RemoveProcessByHash(const std::string& name, const std::string& hashText) {
    RemoveProcessByHash(name, HashOf(hashText));
}

void ProcessesVariable::Initialize() {
    const bool hadAny = !_processes.empty();
    _processes.clear();
    if (hadAny) {
        _onProcessesChanged.Emit();
    }
}

std::vector<std::string> ProcessesVariable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, subs] : _processes) {
        names.push_back(name);
    }
    return names;
}

}  // namespace tj

#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/command.h"

namespace tj {

/// A handler on the bus: it lists the command groups it answers and answers each command of them with a
/// result (empty for none). A handler given a command of its groups that it does not serve throws
/// `CommandNotSupported`. The bus owns its handlers for its whole life.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    /// Fills the supported groups; called once by `Facade::AddSystem`.
    virtual void AddSupportedCommandGroups() = 0;
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual std::any ExecuteCommand(const Command& command, const std::any& parameters) = 0;
    /// The handler's class name, for logs.
    [[nodiscard]] virtual std::string ToString() const;

    [[nodiscard]] bool SupportsCommand(const Command& command) const {
        return SupportsGroup(command.Group());
    }
    [[nodiscard]] bool SupportsGroup(std::string_view group) const;
    [[nodiscard]] const std::vector<std::string>& Commands() const { return _commands; }
    [[nodiscard]] const std::vector<std::string>& Events() const { return _events; }

protected:
    template <typename Group>
    void SupportCommands() {
        _commands.emplace_back(Group::kGroup);
    }
    template <typename Group>
    void DeclareEvents() {
        _events.emplace_back(Group::kGroup);
    }
    /// Writes a line to the log on the "Subsystem" channel.
    void ConsoleWrite(const std::string& line) const;

private:
    std::vector<std::string> _commands;
    std::vector<std::string> _events;
};

}  // namespace tj

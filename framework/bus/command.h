#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tj {

/// A command constant of the bus. A command group is a struct that holds its commands as static members and
/// names itself in `kGroup`; handlers subscribe to whole groups, and a command prints as "Group.Name":
///
///     struct LocalizationCommands {
///         static constexpr std::string_view kGroup = "LocalizationCommands";
///         static inline const Command Localize{kGroup, "Localize"};
///     };
///
/// Commands compare by group and name, so a copy stands for the same command.
class Command {
public:
    constexpr Command(std::string_view group, std::string_view name) : _group(group), _name(name) {}

    [[nodiscard]] std::string_view Group() const { return _group; }
    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] std::string ToString() const { return std::string(_group) + "." + std::string(_name); }
    bool operator==(const Command& other) const { return _group == other._group && _name == other._name; }

private:
    std::string_view _group;
    std::string_view _name;
};

/// A bus event constant, held by an event group in the same way as a command (`InitializerEvents`).
class Event {
public:
    constexpr Event(std::string_view group, std::string_view name) : _group(group), _name(name) {}

    [[nodiscard]] std::string_view Group() const { return _group; }
    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] std::string ToString() const { return std::string(_group) + "." + std::string(_name); }
    bool operator==(const Event& other) const { return _group == other._group && _name == other._name; }

private:
    std::string_view _group;
    std::string_view _name;
};

/// The base of the bus's own failures: broken wiring between a caller and the handlers of a group.
class CommandException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No handler answers a command that needs one.
class CommandHasNoHandler final : public CommandException {
public:
    explicit CommandHasNoHandler(const Command& command)
        : CommandException(command.ToString() + " has no handler") {}
};

/// A typed execute got a result of another type than it asked for.
class CommandReturnTypeInvalid final : public CommandException {
public:
    CommandReturnTypeInvalid(const Command& command, std::string_view actual, std::string_view expected)
        : CommandException(command.ToString() + " returned object of type " + std::string(actual) +
                           " while expected object type is " + std::string(expected)) {}
};

/// A handler was given a command of its group that it does not serve.
class CommandNotSupported final : public CommandException {
public:
    explicit CommandNotSupported(const Command& command)
        : CommandException(command.ToString() + " not supported") {}
};

}  // namespace tj

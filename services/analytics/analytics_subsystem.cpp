/*
 * Translates bus commands into calls on the analytics system. Each branch unpacks the payload with
 * the pointer form of any_cast, which gives null for a different type instead of throwing.
 * Commands that only report return an empty any, and questions return a value even when the system
 * is gone.
 */
#include "services/analytics/analytics_subsystem.h"

#include "framework/bus/analytics.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/logging/log.h"
#include "services/analytics/ad_attempt.h"
#include "services/analytics/analytics_system.h"

namespace tj {

AnalyticsSubsystem::AnalyticsSubsystem(AnalyticsSystem& system) : _system(system) {}

void AnalyticsSubsystem::AddSupportedCommandGroups() {
    SupportCommands<CustomAnalyticsCommands>();
    // This also concerns AdAttemptEvent, handled below, which is declared with the same kGroup as
    // the AnalyticsCommands it derives from.
    SupportCommands<AnalyticsCommands>();
}

std::any AnalyticsSubsystem::ExecuteCommand(const Command& command, const std::any& parameters) {
    // Fetched again for each command, since the system may be destroyed while this handler is
    // still on the bus.
    AnalyticsSystem* system = _system.Get();
    if (command == CustomAnalyticsCommands::LogEvent) {
        if (system == nullptr) {
            return {};
        }
        // Accepts a full event or just a name. The match is by exact type, so a name must arrive
        // as std::string; a const char* in the any ends in the error branch.
        if (const auto* event = std::any_cast<AnalyticsEvent>(&parameters)) {
            system->LogEvent(*event);
        } else if (const auto* name = std::any_cast<std::string>(&parameters)) {
            system->LogEvent(AnalyticsEvent{*name, {}});
        } else {
            AnalyticsLogger.Log("An event without a name was dropped", LogSeverity::Error);
        }
        return {};
    }
    if (command == CustomAnalyticsCommands::SetUserProperty) {
        // A payload of another type is ignored without a log line.
        if (const auto* property = std::any_cast<UserProperty>(&parameters); property && system) {
            system->SetUserProperty(property->name, property->value);
        }
        return {};
    }
    // Both command groups declare a LogException, and they are handled alike.
    if (command == CustomAnalyticsCommands::LogException || command == AnalyticsCommands::LogException) {
        if (const auto* report = std::any_cast<LogExceptionParameters>(&parameters); report && system) {
            system->LogException(ExceptionMessage(report->exception), report->path);
        }
        return {};
    }
    if (command == AnalyticsCommands::IsLaunchAfterInstall) {
        // The any holds a bool in either case, so a caller can cast it without testing for an
        // empty result; a missing system reads as false.
        return system != nullptr && system->Launch().IsLaunchAfterInstall();
    }
    if (command == AnalyticsCommands::IsLaunchAfterUpgrade) {
        return system != nullptr && system->Launch().IsLaunchAfterUpgrade();
    }
    if (command == AnalyticsCommands::GetSessionCount) {
        return system != nullptr ? system->Launch().SessionCount() : 0;
    }
    if (command == AnalyticsCommands::GetTimeSpent) {
        return system != nullptr ? system->Launch().TimeSpent() : 0;
    }
    if (command == AnalyticsCommands::TutorialCompleted) {
        if (const auto* tutorial = std::any_cast<TutorialCompletedParameters>(&parameters);
            tutorial && system) {
            // A tutorial named "intro" is logged as the event "tutorial_intro", without
            // parameters.
            system->LogEvent(AnalyticsEvent{"tutorial_" + tutorial->tutorialName, {}});
        }
        return {};
    }
    if (command == AdAnalyticsCommands::AdAttemptEvent) {
        if (const auto* attempt = std::any_cast<AdAttemptData>(&parameters); attempt && system) {
            system->LogAdAttempt(*attempt);
        }
        return {};
    }
    // Reached for an unknown command even when the system is gone, so an unsupported command stays
    // distinct from an empty answer.
    throw CommandNotSupported(command);
}

}  // namespace tj

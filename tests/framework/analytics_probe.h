/*
 * Records analytics events in one list shared by the whole process, so a test can look them up
 * without holding the probe that received them.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/bus/analytics.h"
#include "framework/bus/subsystem.h"
#include "framework/contracts/analytics_commands.h"

namespace tj {

/// Stands in for the analytics handler: keeps every event, process-wide, so handler items made by name reach
/// it.
class AnalyticsProbe final : public Subsystem {
public:
    static std::vector<AnalyticsEvent>& Events() {
        // The list is not tied to a probe's life and nothing here empties it; a test that counts
        // events should clear it through this reference first.
        static std::vector<AnalyticsEvent> events;
        return events;
    }
    // Gives the earliest match; the pointer holds until the list next changes.
    static const AnalyticsEvent* Find(const std::string& name) {
        for (const auto& event : Events()) {
            if (event.name == name) {
                return &event;
            }
        }
        return nullptr;
    }
    static int Count(const std::string& name) {
        int count = 0;
        for (const auto& event : Events()) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }
    static const Parameter* ParameterOf(const AnalyticsEvent& event, const std::string& name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.parameterName == name) {
                return &parameter;
            }
        }
        return nullptr;
    }

    void AddSupportedCommandGroups() override { SupportCommands<CustomAnalyticsCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        // Other commands of the group are accepted and dropped.
        if (command == CustomAnalyticsCommands::LogEvent) {
            Events().push_back(std::any_cast<AnalyticsEvent>(parameters));
        }
        return {};
    }
};

}  // namespace tj

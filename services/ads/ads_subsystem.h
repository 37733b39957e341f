#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/trackable.h"
#include "framework/bus/subsystem.h"

namespace tj {

class AdsSystem;

/// The bus handler of the ads: it runs the attempts of the display rules for callers that know only the bus,
/// answers the ads' state, shows and hides the banner, and counts ad events for the developer tools. A
/// failure inside a command is logged on the ads channel instead of reaching the caller.
class AdsSubsystem final : public Subsystem {
public:
    explicit AdsSubsystem(AdsSystem& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

    /// The ad events counted so far, by name.
    [[nodiscard]] const std::map<std::string, int>& AdEventCounts() const { return _adEventCounts; }

private:
    std::any Execute(AdsSystem& system, const Command& command, const std::any& parameters);

    Ref<AdsSystem> _system;
    std::map<std::string, int> _adEventCounts;
};

}  // namespace tj

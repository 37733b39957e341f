#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "framework/bus/subsystem.h"
#include "services/analytics/json_lines_file.h"

namespace tj {

class AttributionDataVariable;
class Fields;
class NamedPars;

/// The local attribution service, a data asset enabled before any scene. It registers the handler of the
/// attribution commands, writes the events it is told to track to `attribution.jsonl` in the data folder
/// (size-bounded like the analytics file) and, one frame after start, answers as a vendor would for an
/// install that no campaign brought: a final attribution that did not change. Its advertising id is the
/// device's install id, the one stable id this copy of the game has. Ad revenue it is told of goes to the
/// same file. When it answers, an install record that is still empty is filled in: no network ("organic")
/// and the time of the answer.
///
/// Data: `attributionData` (the install record; none by default).
class AttributionSystem final : public Asset {
public:
    static constexpr const char* kFileName = "attribution.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} * 1024;
    static constexpr const char* kOrganic = "organic";

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void TrackEvent(const std::string& name);
    void TrackAdRevenue(const NamedPars& revenue);
    [[nodiscard]] const std::vector<std::string>& TrackedEvents() const { return _tracked; }
    [[nodiscard]] const std::string& AdvertisingId() const { return _advertisingId; }
    [[nodiscard]] bool Answered() const { return _answered; }

private:
    void Answer();

    Ref<AttributionDataVariable> _attributionData;
    std::unique_ptr<JsonLinesFile> _file;
    std::vector<std::string> _tracked;
    std::string _advertisingId;
    bool _registered = false;
    bool _answered = false;
};

/// The bus handler of the attribution commands; it forwards to its system.
class AttributionSubsystem final : public Subsystem {
public:
    explicit AttributionSubsystem(AttributionSystem& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<AttributionSystem> _system;
};

}  // namespace tj

#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "framework/bus/subsystem.h"

namespace tj {

class Fields;

/// Tells QA devices from players' devices for the developer tools, as a data asset enabled before any scene
/// (its question is asked with a typed execute, so its handler must exist before anyone asks). A device is
/// a QA device when the setting `qa.everyDevice` is on (a development build), when its advertising id is in
/// the configured list, or when the QA-device sheet at `qa.sheetAddress` lists it: tab-separated text, a
/// header line, then one device a line with its name, operating system and advertising id. The sheet is
/// fetched once at start; until it answers, the device counts by the list alone. With the shipped settings
/// nothing is fetched and no device is a QA device.
///
/// Data: `qaDevices` (advertising ids).
class GamesManagerSystem final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    [[nodiscard]] bool IsQADevice() const;
    [[nodiscard]] const std::string& AdvertisingId() const { return _advertisingId; }
    /// Reads a QA-device sheet: whether it lists `advertisingId`.
    [[nodiscard]] static bool SheetLists(const std::string& sheet, const std::string& advertisingId);

private:
    void FetchSheet(const std::string& address);

    std::vector<std::string> _qaDevices;
    std::string _advertisingId;
    bool _everyDevice = false;
    bool _listedInSheet = false;
    bool _registered = false;
};

/// The bus handler of `GamesManagerCommands`.
class GamesManagerSubsystem final : public Subsystem {
public:
    explicit GamesManagerSubsystem(GamesManagerSystem& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<GamesManagerSystem> _system;
};

}  // namespace tj

/*
 * Decides whether this device is a QA device from a setting, a configured id list and a downloaded
 * sheet. OnEnable reads the id first, because the list and the sheet are both matched against it,
 * and requests the sheet only when the other two sources say no. The response sets a flag that
 * IsQADevice reads at each question, so the answer can turn from false to true during a run.
 */
#include "services/qa/games_manager_system.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/log.h"
#include "platform/device/device_info.h"
#include "platform/net/http_client.h"
#include "services/service_platform.h"
#include "services/service_settings.h"

namespace tj {
namespace {

constexpr ChannelLogger QALogger{"GamesManager"};

// Strips spaces and line ends from both sides: a space, "ab" and a carriage return give first 1
// and last 2, so "ab" remains. Text with nothing else in it gives an empty string.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \r\n");
    const auto last = text.find_last_not_of(" \r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

void GamesManagerSystem::Describe(Fields& fields) {
    fields("qaDevices", _qaDevices);
}

void GamesManagerSystem::OnEnable() {
    auto& world = GetWorld();
    const auto platform = ServicePlatform::Of(world);
    if (platform.device != nullptr) {
        _advertisingId = platform.device->InstallId();
    }
    _everyDevice = ServiceSettings::Flag(world, "qa.everyDevice");
    if (!_registered) {
        _registered = true;
        Facade::CreateInstance(world).AddSystem(std::make_unique<GamesManagerSubsystem>(*this));
        if (!IsQADevice()) {
            FetchSheet(ServiceSettings::Text(world, "qa.sheetAddress"));
        }
    }
}

bool GamesManagerSystem::IsQADevice() const {
    if (_everyDevice || _listedInSheet) {
        return true;
    }
    // Without the check for an empty id, a blank entry in the list would match a device that has
    // none.
    return !_advertisingId.empty() &&
           std::find(_qaDevices.begin(), _qaDevices.end(), _advertisingId) != _qaDevices.end();
}

bool GamesManagerSystem::SheetLists(const std::string& sheet, const std::string& advertisingId) {
    // A blank third cell trims to an empty string and would otherwise match a missing id.
    if (advertisingId.empty()) {
        return false;
    }
    std::istringstream lines(sheet);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) {
            cells.push_back(cell);
        }
        // Rows with fewer than three cells are skipped before the third is read. Lines are split
        // at the line feed alone, so a sheet with Windows line ends leaves a carriage return on
        // the last cell, which Trimmed removes.
        if (cells.size() >= 3 && Trimmed(cells[2]) == advertisingId) {
            return true;
        }
    }
    return false;
}

void GamesManagerSystem::FetchSheet(const std::string& address) {
    auto* http = ServicePlatform::Of(GetWorld()).http;
    if (address.empty() || http == nullptr) {
        return;
    }
    HttpRequest request;
    request.url = address;
    request.timeout = std::chrono::seconds(10);
    http->Send(std::move(request), *this, [this](const HttpResponse& response) {
        // A failed request leaves the flag as it was, so the setting and the list still decide.
        if (!response.Ok()) {
            QALogger.Log("The QA-device sheet could not be read: " + response.error, LogSeverity::Warning);
            return;
        }
        _listedInSheet = SheetLists(response.body, _advertisingId);
        QALogger.Log(
            _listedInSheet ? "This device is a QA device" : "This device is not on the QA-device sheet",
            LogSeverity::Info);
    });
}

GamesManagerSubsystem::GamesManagerSubsystem(GamesManagerSystem& system) : _system(system) {}

void GamesManagerSubsystem::AddSupportedCommandGroups() {
    SupportCommands<GamesManagerCommands>();
}

std::any GamesManagerSubsystem::ExecuteCommand(const Command& command, const std::any&) {
    if (command == GamesManagerCommands::IsQADevice) {
        const auto* system = _system.Get();
        return system != nullptr && system->IsQADevice();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj

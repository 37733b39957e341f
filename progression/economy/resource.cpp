/*
 * Changes balances and reports the changes. Award and TrySpend read the balance, hand the report
 * its figures, then go through SetValue, which stores and notifies; a plain SetValue sends no
 * report. Reports go to the main-thread dispatcher with copied figures, so a later change of the
 * balance does not alter them. On top of this, starting resources write a first-run amount, and
 * the convertible kind pairs a spend on one resource with an award on another.
 */
#include "progression/economy/resource.h"

#include <exception>
#include <vector>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/contracts/storage_commands.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/variables/dispatcher.h"
#include "progression/economy/economy_log.h"

namespace tj {

void Resource::Describe(Fields& fields) {
    IntVariable::Describe(fields);
    fields("image", _image);
    fields("localizationKey", _localizationKey);
    fields("autoReportAnalyticsData", _autoReportAnalyticsData);
}

void Resource::SetValue(int value) {
    // Stored first, so watchers that read the value during the notification see the new one.
    StoreQuietly(value);
    Notify();
}

void Resource::Serialized_Load(const std::string& text) {
    IntVariable::Serialized_Load(text);
    // Checked after the base class has taken the text in: a stored -5 is logged and replaced by 0
    // through SetValue, so watchers are told too.
    if (Value() < 0) {
        InventoryLogger.Log("Stored " + Name() + " was " + text + "; a balance starts at 0",
                            LogSeverity::Warning);
        SetValue(0);
    }
}

bool Resource::TrySpend(int amount, const std::string& source) {
    const int balance = Value();
    if (balance < amount) {
        return false;
    }
    // Reported from the balance read above, before the change: spending 20 of 50 goes out as 30
    // after, 20 spent, 50 before.
    SendSinkEvent(balance, amount, source);
    SetValue(Value() - amount);
    return true;
}

void Resource::Award(int amount, const std::string& source) {
    const int balance = Value();
    SendSourceEvent(balance, amount, source);
    SetValue(Value() + amount);
}

void Resource::SendSourceEvent(int balance, int amount, const std::string& source) {
    if (_autoReportAnalyticsData) {
        Report("resource_source", balance + amount, amount, balance, source);
    }
}

void Resource::SendSinkEvent(int balance, int cost, const std::string& source) {
    if (_autoReportAnalyticsData) {
        Report("resource_sink", balance - cost, cost, balance, source);
    }
}

void Resource::Report(const char* name, int balanceAfter, int amount, int before, const std::string& source) {
    // The balances are this change's own; the level is read when the report goes out.
    std::string event = name;
    // The figures and strings are captured by value, the event name as a string of its own, so the
    // closure does not rely on this call's locals.
    Dispatcher::RunOnMain(GetWorld(), *this, [this, event, balanceAfter, amount, before, source] {
        try {
            std::vector<Parameter> parameters{
                {"currency", _localizationKey},
                {"balance", static_cast<long long>(balanceAfter)},
                {"amount", static_cast<long long>(amount)},
                {"pre_sink_balance", static_cast<long long>(before)},
                {"source", source},
            };
            auto* facade = Facade::Instance(GetWorld());
            if (facade == nullptr) {
                // Thrown to reach the handler below, which logs it; a failed report does not undo
                // the balance change.
                throw std::runtime_error("no bus");
            }
            parameters.emplace_back(
                "level", static_cast<long long>(facade->Execute<int>(StorageCommands::GetCurrentLevel)));
            CustomAnalyticsShortcuts::LogEvent(GetWorld(), event, std::move(parameters));
        } catch (const std::exception& error) {
            const char* what =
                event == "resource_source" ? " - SendSourceEvent error: " : " - SendSinkEvent error: ";
            InventoryLogger.Log("[Resource] - LocalizationKey: " + _localizationKey + what + error.what(),
                                LogSeverity::Error);
        }
    });
}

void StartingResource::Describe(Fields& fields) {
    Resource::Describe(fields);
    fields("onSystemsInitialized", _onSystemsInitialized);
    fields("storageSystem", _storageSystem);
    fields("start", _start);
}

void StartingResource::OnEnable() {
    Resource::OnEnable();
    // Without a storage system a first run cannot be told from a later one, so no start amount is
    // written from here.
    if (_onSystemsInitialized && _storageSystem) {
        _onSystemsInitialized->Subscribe(*this, [this] { OnSystemsInitialized(); });
    }
}

void StartingResource::OnDisable() {
    if (_onSystemsInitialized && _storageSystem) {
        _onSystemsInitialized->Unsubscribe(*this);
    }
    Resource::OnDisable();
}

void StartingResource::SetDefaultValue() {
    // The base default goes in first and remains when there is no start variable; otherwise the
    // start amount replaces it.
    IntVariable::SetDefaultValue();
    if (_start) {
        SetValue(_start->Value());
    }
}

void StartingResource::OnSystemsInitialized() {
    // A first run: nothing was loaded, so the start amount stands.
    if (_storageSystem && !_storageSystem->Loaded()) {
        SetDefaultValue();
    }
}

void Resource_SoftCurrency::Describe(Fields& fields) {
    StartingResource::Describe(fields);
    fields("hardCurrency", _hardCurrency);
    fields("cost", _cost);
}

bool Resource_SoftCurrency::CanConvertFromHardCurrency() const {
    // Tests the price of a single unit, not of a larger amount.
    return _hardCurrency && _cost && _hardCurrency->Value() >= _cost->Value();
}

bool Resource_SoftCurrency::TryConvertFromHardCurrency(int amount, const std::string& source) {
    // The spend comes last in the condition, so it runs only with both references set, and its
    // refusal stops the award. At a cost of 30, an amount of 2 takes 60 coins and adds 2.
    if (!_hardCurrency || !_cost || !_hardCurrency->TrySpend(_cost->Value() * amount, source)) {
        return false;
    }
    Award(amount, source);
    return true;
}

}  // namespace tj

/*
 * Brings the save files up at start and answers the storage commands. `Initialize` starts each
 * file's save check, then `Load` reads the files, runs the migration if its condition holds, marks
 * the system initialised and writes the marker by which the next start recognises a used store.
 * The subsystem returns the commit hash and the level directly; game states go through an HTTP
 * request whose result reaches the caller through `onDone`. A fetched state is loaded into the
 * same variables and written to the store at once.
 */
#include "framework/storage/storage_system.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/contracts/storage_commands.h"
#include "framework/logging/log.h"
#include "framework/storage/plain_prefs_migrator.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/url_path.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/serialized_variable.h"
#include "framework/variables/variable_kinds.h"
#include "platform/net/http_client.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

constexpr const char* kStatesPath = "/gamesmanager/v1/game_states/";
constexpr const char* kAppId = "tint-jar";

/// Answers the storage commands; the game-state ones only on a QA device and for a usable name.
class StorageSubsystem final : public Subsystem {
public:
    explicit StorageSubsystem(StorageSystem& system) : _system(system) {}

    void AddSupportedCommandGroups() override { SupportCommands<StorageCommands>(); }

    // The two getters return their value in the `any`. The state commands return an empty one and
    // report through `onDone`: before returning when refused, otherwise from the response
    // callback.
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (!_system) {
            return {};
        }
        if (command == StorageCommands::GetCommitHash) {
            return _system->GetBuildCommitHash();
        }
        if (command == StorageCommands::GetCurrentLevel) {
            return _system->CurrentLevel();
        }
        const bool save = command == StorageCommands::SaveState;
        const bool load = command == StorageCommands::LoadState;
        const bool remove = command == StorageCommands::DeleteState;
        if (!save && !load && !remove) {
            throw CommandNotSupported(command);
        }
        // Throws `std::bad_any_cast` when the parameters hold anything but a `GameStateRequest`.
        auto request = std::any_cast<GameStateRequest>(parameters);
        const char* verb = save ? "save" : load ? "load" : "delete";
        if (!Facade::CreateInstance(_system->GetWorld()).Execute<bool>(GamesManagerCommands::IsQADevice)) {
            StorageLogger.Log(std::string("Cannot ") + verb + " state on non-QA device.",
                              LogSeverity::Warning);
            Finish(request, false);
            return {};
        }
        auto segment = PathSegment(request.name);
        auto* access = PlatformAccess::Of(_system->GetWorld());
        if (!segment || access == nullptr || access->http == nullptr) {
            StorageLogger.Log("Cannot " + std::string(verb) + " state '" + request.name + "'",
                              LogSeverity::Warning);
            Finish(request, false);
            return {};
        }
        HttpRequest http;
        // With the segment "a" the path after the backend is
        // `/gamesmanager/v1/game_states/tint-jar/a`. With no backend set the URL stays empty, and
        // the outcome still comes from the response.
        http.url = access->qaBackend.empty() ? "" : access->qaBackend + kStatesPath + kAppId + "/" + *segment;
        http.method = save ? "POST" : load ? "GET" : "DELETE";
        if (save) {
            http.headers = {{"accept", "application/json"}, {"Content-Type", "application/json"}};
            // The body is built now, so it holds the values at the time of the command, not those
            // at the time of sending.
            http.body = Document();
        }
        StorageSystem* system = _system.Get();
        // The callback captures the system and a copy of the request but not `this`; `Finish` and
        // `Apply` are static for that reason and need nothing from the subsystem.
        access->http->Send(std::move(http), *system, [system, load, request](const HttpResponse& response) {
            if (!load) {
                if (!response.Ok()) {
                    StorageLogger.Log("State request failed with error: " + response.error,
                                      LogSeverity::Warning);
                }
                // Saving and deleting succeed on status 200 alone; a 201 or 204 reports false.
                Finish(request, response.outcome == HttpOutcome::Answered && response.status == 200);
                return;
            }
            if (!response.Ok()) {
                StorageLogger.Log("Load state request failed with error: " + response.error,
                                  LogSeverity::Warning);
                Finish(request, false);
                return;
            }
            Finish(request, Apply(*system, response.body));
        });
        return {};
    }

private:
    static void Finish(const GameStateRequest& request, bool ok) {
        if (request.onDone) {
            request.onDone(ok);
        }
    }

    /// Every save file's variables by cloud key, as texts; the dirty flags stay as they are.
    std::string Document() const {
        auto document = nlohmann::ordered_json::object();
        for (auto* file : _system->SaveFiles()) {
            // `ordered_json` keeps its members in a vector, so this reference holds only until the
            // next file is added; it is not used beyond its own round of the loop.
            auto& members = document[file->FileId()] = nlohmann::ordered_json::object();
            for (auto* variable : file->Variables()) {
                members[variable->CloudStorageKey()] = variable->CurrentText();
            }
        }
        return document.dump();
    }

    // Takes over whatever the document holds and leaves the rest: a file or variable it lacks is
    // logged and keeps its value. The result is true for any JSON object, even one in which no
    // file matched.
    static bool Apply(StorageSystem& system, const std::string& body) {
        // With exceptions turned off, broken text gives a discarded value, which the object test
        // below rejects along with arrays and null.
        auto document = nlohmann::json::parse(body, nullptr, false);
        if (!document.is_object()) {
            StorageLogger.Log("Load state data not valid.", LogSeverity::Warning);
            return false;
        }
        for (auto* file : system.SaveFiles()) {
            auto found = document.find(file->FileId());
            if (found == document.end()) {
                StorageLogger.Log("Loaded state does not contain " + file->FileId(), LogSeverity::Warning);
                continue;
            }
            if (!found->is_object()) {
                StorageLogger.Log(file->FileId() + " loaded state value is null", LogSeverity::Warning);
                continue;
            }
            for (auto* variable : file->Variables()) {
                auto member = found->find(variable->CloudStorageKey());
                // `Document` writes each value as text, so `"5"` is accepted here and a bare 5 is
                // skipped.
                if (member == found->end() || !member->is_string()) {
                    StorageLogger.Log(
                        variable->VariableName() + " loaded state does not contain " + file->FileId(),
                        LogSeverity::Warning);
                    continue;
                }
                variable->Serialized_Load(member->get<std::string>());
            }
            file->ForceSave();
        }
        return true;
    }

    Ref<StorageSystem> _system;
};

}  // namespace

void StorageSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    fields("commitHash", _commitHash);
    fields("currentLevel", _currentLevel);
    fields("prefsMigrationCondition", _prefsMigrationCondition);
}

// Without a configuration the stores count as on; only a configuration can turn them off.
bool StorageSystem::UsePlayerPrefs() {
    auto* config = Config();
    return config == nullptr || config->usePlayerPrefs;
}

// Builds a new list on each call, in the configuration's order and without empty entries, so
// callers need no null check. No configuration gives no files.
std::vector<QuorvelGameData*> StorageSystem::SaveFiles() {
    std::vector<QuorvelGameData*> files;
    if (auto* config = Config()) {
        for (const auto& file : config->gameData) {
            if (file) {
                files.push_back(file.Get());
            }
        }
    }
    return files;
}

void StorageSystem::Initialize() {
    // Each initialisation decides anew whether a migration took place.
    _migrated = false;
    QuorvelSystem::Initialize();
    for (auto* file : SaveFiles()) {
        file->Initialize();
    }
    Load();
}

// The order matters throughout: load, migrate, write the save files, drop the older keys, then set
// the marker.
void StorageSystem::Load() {
    StorageLogger.Log("Loading storage...", LogSeverity::Info);
    for (auto* file : SaveFiles()) {
        if (!file->Load()) {
            StorageLogger.Log("NOT loaded data [" + file->Name() + "]...", LogSeverity::Info);
        }
    }
    auto* access = PlatformAccess::Of(GetWorld());
    // Comes after the loads because a file without a marker resets its variables to defaults,
    // which would wipe values taken over earlier.
    if (_prefsMigrationCondition && _prefsMigrationCondition->IsValid()) {
        StorageLogger.Log("Migrating the older build's preferences", LogSeverity::Info);
        for (auto* file : SaveFiles()) {
            file->MigratePlainPrefs();
        }
        // Spent once all files have read their older keys, as it deletes keys that one of them may
        // need.
        _prefsMigrationCondition->Spend();
        _migrated = true;
    }
    MarkInitialized(SystemInitializationStatus::Ok);
    if (_migrated) {
        for (auto* file : SaveFiles()) {
            file->ForceSave();
        }
        // The older keys go only once every save file holds their values.
        for (auto* file : SaveFiles()) {
            file->DropMigratedPrefs();
        }
        if (access != nullptr && access->plainStore != nullptr) {
            // One flush carries both the marks deleted by `Spend` and the keys dropped above.
            if (auto flushed = access->plainStore->Flush(); !flushed) {
                StorageLogger.Log("Could not clear the older preferences: " + flushed.error,
                                  LogSeverity::Error);
            }
        }
    }
    // Written last and on every start with the stores on. A migrated start therefore writes its
    // values before the marker that makes the next start read them.
    if (access != nullptr && access->saveStore != nullptr && UsePlayerPrefs()) {
        access->saveStore->SetText(kMarkerKey, "true");
        if (auto flushed = access->saveStore->Flush(); !flushed) {
            StorageLogger.Log("Could not write the storage marker: " + flushed.error, LogSeverity::Error);
        }
    }
}

bool StorageSystem::Loaded() const {
    // A migrated start counts as loaded even if no file was: on the first start after the move the
    // save store is empty, yet the player's values are there.
    if (_migrated) {
        return true;
    }
    // `SaveFiles` is not const; the cast serves only to read the list.
    auto* self = const_cast<StorageSystem*>(this);
    for (auto* file : self->SaveFiles()) {
        if (file->Loaded()) {
            return true;
        }
    }
    return false;
}

std::string StorageSystem::GetBuildCommitHash() const {
    return _commitHash ? _commitHash->Value() : "";
}

// Gives 0 when no level variable is set, unlike the onboarding checker, which then assumes level
// 1.
int StorageSystem::CurrentLevel() const {
    return _currentLevel ? _currentLevel->Value() : 0;
}

std::unique_ptr<Subsystem> StorageSystem::CreateSubsystem() {
    return std::make_unique<StorageSubsystem>(*this);
}

}  // namespace tj

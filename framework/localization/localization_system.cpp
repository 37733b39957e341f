/*
 * Looks up texts by key in the current language and prepares them for display: markers replaced,
 * arguments filled in, case applied. The bus reaches this through a subsystem that unpacks command
 * parameters and forwards to LocalizationSystem. The configuration asset loads the table once, on
 * first demand, and loading fails without English, which the fallbacks here lean on. Lookups also
 * check that the current language has texts and may change the stored language when it has none.
 */
#include "framework/localization/localization_system.h"

#include <algorithm>

#include "engine/data/data_node.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/localization_commands.h"
#include "framework/logging/log.h"
#include "framework/systems/conditions.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"

namespace tj {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

/// Answers the localisation commands from its system.
class LocalizationSubsystem final : public Subsystem {
public:
    explicit LocalizationSubsystem(LocalizationSystem& system) : _system(system) {}
    void AddSupportedCommandGroups() override {
        SupportCommands<LocalizationCommands>();
        SupportCommands<LocalizationConfigCommands>();
        DeclareEvents<LocalizationEvents>();
    }
    // Commands without parameters are answered before the request is unpacked. The rest accept a
    // bare string as the key, with the request's default case and arguments, or a full
    // LocalizeRequest.
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (!_system) {
            return {};
        }
        if (command == LocalizationCommands::Enabled) {
            return true;
        }
        if (command == LocalizationConfigCommands::SupportedLanguages) {
            return _system->SupportedLanguages();
        }
        if (command == LocalizationConfigCommands::GetSystemLanguage) {
            return _system->GetSystemLanguage();
        }
        LocalizeRequest request;
        if (const auto* key = std::any_cast<std::string>(&parameters)) {
            request.key = *key;
        } else if (const auto* full = std::any_cast<LocalizeRequest>(&parameters)) {
            request = *full;
        }
        if (command == LocalizationCommands::Localize) {
            return _system->Localize(request.key, request.textCase, request.arguments);
        }
        if (command == LocalizationCommands::LocalizeFormatted) {
            return _system->LocalizeFormatted(request.key, request.textCase, request.arguments);
        }
        throw CommandNotSupported(command);
    }

private:
    Ref<LocalizationSystem> _system;
};

}  // namespace

const char* LanguageCode(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::Spanish:
            return "es";
        case Language::Portuguese:
            return "pt";
        case Language::Arabic:
            return "ar";
    }
    return "en";
}

// The language passes through a local string because it is stored by name; only reading converts
// it back, and an unknown name is an error rather than English.
void SupportedLanguageEntry::Describe(Fields& fields) {
    std::string name(LanguageName(language));
    fields("language", name);
    fields("countryCodes", countryCodes);
    if (fields.GetMode() == Fields::Mode::Read) {
        auto named = LanguageNamed(name);
        if (!named) {
            throw fields.Error("no language '" + name + "'");
        }
        language = *named;
    }
}

void QuorvelGameConfig_LocalizationV2::Describe(Fields& fields) {
    fields("supportedLanguages", _supportedLanguages);
    fields("table", _table);
}

LanguageDataMap ReadTextTable(const std::filesystem::path& file) {
    const DataNode document = ReadDataFile(file);
    std::map<Language, std::map<std::string, std::string>> texts;
    if (!document.IsMap()) {
        throw document.Error("a table of texts maps each key to its texts");
    }
    for (const auto& [key, byLanguage] : document.Entries()) {
        if (!byLanguage.IsMap()) {
            throw byLanguage.Error("'" + key + "' needs a text per language code");
        }
        for (const auto& [code, text] : byLanguage.Entries()) {
            auto found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                      [&name = code](Language l) { return name == LanguageCode(l); });
            if (found == std::end(kLanguages)) {
                throw text.Error("no language with the code '" + code + "'");
            }
            // One text is enough for a language to count as present; its null or absent texts end
            // up empty and are shown in English by Localize.
            texts[*found][key] = text.IsNull() ? "" : text.Text();
        }
    }
    if (!texts.contains(Language::English)) {
        throw document.Error("the table of texts has no English texts");
    }
    return LanguageDataMap(texts);
}

// The member is set after a successful read, so a failed one is tried again on the next call.
// Later calls return the same table without looking at the file.
const LanguageDataMap& QuorvelGameConfig_LocalizationV2::Table() {
    if (!_languageData) {
        const auto path = GetWorld().FindFile(_table);
        if (path.empty()) {
            throw DataError({}, "no table of texts '" + _table + "'");
        }
        _languageData = std::make_unique<LanguageDataMap>(ReadTextTable(path));
    }
    return *_languageData;
}

void LocalizationSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    fields.Required("currentLanguage", _currentLanguage);
    fields("firstGame", _firstGame);
}

// The language is settled before the system reports itself initialized, and the subscription comes
// last, so on a first run the initial choice does not go through the callback. Unsubscribing first
// keeps a repeated Initialize from adding a second subscription.
void LocalizationSystem::Initialize() {
    QuorvelSystem::Initialize();
    SetInitialLanguage(false);
    EnsureLanguageHasTexts();
    MarkInitialized(SystemInitializationStatus::Ok);
    _currentLanguage->Unsubscribe(*this);
    _currentLanguage->Subscribe(
        *this, [this] { Facade::CreateInstance(GetWorld()).Notify(LocalizationEvents::LanguageChanged); });
}

std::unique_ptr<Subsystem> LocalizationSystem::CreateSubsystem() {
    return std::make_unique<LocalizationSubsystem>(*this);
}

Language LocalizationSystem::CurrentLanguage() const {
    return _currentLanguage ? _currentLanguage->Value() : Language::English;
}

void LocalizationSystem::SetCurrentLanguage(Language language) {
    _currentLanguage->SetValue(language);
}

// Without force, the device's language is taken just when a firstGame condition is set and holds;
// otherwise the stored choice stays.
void LocalizationSystem::SetInitialLanguage(bool force) {
    if (force || (_firstGame && _firstGame->IsValid())) {
        SetCurrentLanguage(GetSystemLanguage());
    }
}

// Say French is stored but has no texts: the device's language is tried, and if that has none
// either, English is stored, which the table must contain. The new choice overwrites the stored
// one.
void LocalizationSystem::EnsureLanguageHasTexts() {
    auto* config = Config();
    if (config == nullptr || config->Table().ContainsLanguage(CurrentLanguage())) {
        return;
    }
    SetInitialLanguage(true);
    // A device language that is offered but has no texts must not make every lookup choose again.
    if (!config->Table().ContainsLanguage(CurrentLanguage())) {
        SetCurrentLanguage(Language::English);
    }
}

Language LocalizationSystem::GetSystemLanguage() {
    auto* access = PlatformAccess::Of(GetWorld());
    auto* config = Config();
    if (access == nullptr || access->device == nullptr || config == nullptr) {
        return Language::English;
    }
    const auto& code = access->device->UserLocale().language;
    // The first entry listing the device's code wins, so the order of the entries matters when two
    // share a code.
    for (const auto& entry : config->SupportedLanguages()) {
        if (std::find(entry.countryCodes.begin(), entry.countryCodes.end(), code) !=
            entry.countryCodes.end()) {
            return entry.language;
        }
    }
    return Language::English;
}

std::vector<Language> LocalizationSystem::SupportedLanguages() {
    std::vector<Language> languages;
    if (auto* config = Config()) {
        for (const auto& entry : config->SupportedLanguages()) {
            languages.push_back(entry.language);
        }
    }
    return languages;
}

// Order matters: markers are replaced before arguments go in, so argument text keeps a literal
// "#COMMA#", and case comes last, so arguments are cased too. Without arguments the formatter is
// skipped and braces stay in the result.
std::string LocalizationSystem::Localize(const std::string& key, TextCase textCase, const LocArgs& data) {
    auto* config = Config();
    if (config == nullptr) {
        return key;
    }
    EnsureLanguageHasTexts();
    const auto& table = config->Table();
    const Language language = CurrentLanguage();
    auto text = table.TryGetValue(language, key);
    if (!text) {
        return key;
    }
    // The key was just found, so At cannot miss: each key comes from the English texts, though the
    // English text may be empty itself.
    if (text->empty()) {
        text = table.At(Language::English, key);
    }
    std::string result = ReplaceAll(ReplaceAll(*text, "#COMMA#", ","), "\\n", "\n");
    if (!data.empty()) {
        result = LocalizationFormatter::Format(result, data, &GetWorld());
    }
    return ApplyCase(result, textCase, language);
}

// With the text "{0} coins" in upper case and the argument "Bob", this gives "Bob COINS" where
// Localize with data gives "BOB COINS".
std::string LocalizationSystem::LocalizeFormatted(const std::string& key, TextCase textCase,
                                                  const LocArgs& format) {
    return LocalizationFormatter::Format(Localize(key, textCase), format, &GetWorld());
}

std::string LocalizationSystem::GetLocalizedTime(int size, int days, int hours, int minutes, int seconds) {
    const Language language = CurrentLanguage();
    auto cached = _timeFormats.find(language);
    if (cached == _timeFormats.end()) {
        auto patterns = Split(Localize("time_format"), ';');
        // A missing key comes back as "time_format", a single part, and so lands here as well.
        if (patterns.size() < 4) {
            auto* config = Config();
            const auto english = config != nullptr
                                     ? config->Table().TryGetValue(Language::English, "time_format")
                                     : std::nullopt;
            patterns = Split(english.value_or("{0}d;{0}h;{0}m;{0}s"), ';');
        }
        // Exactly four patterns, for days, hours, minutes and seconds, must exist for the indexing
        // below; extra ones are cut.
        patterns.resize(4, "{0}");
        cached = _timeFormats.emplace(language, patterns).first;
    }
    const auto& patterns = cached->second;
    const int units[] = {days, hours, minutes, seconds};
    std::string out;
    bool wrote = false;
    int next = 0;
    // Each slot takes the next positive unit, and next never moves back. Once something is
    // written, the last slot also accepts a zero: size 2 with 1 day, 0 hours and 5 minutes gives
    // "1d 0h" in the built-in patterns, not "1d 5m".
    for (int slot = 0; slot < size; ++slot) {
        const bool last = slot == size - 1;
        for (; next < 4; ++next) {
            if (units[next] > 0 || (last && wrote && units[next] == 0)) {
                out +=
                    LocalizationFormatter::Format(patterns[static_cast<std::size_t>(next)], {units[next]}) +
                    " ";
                wrote = true;
                ++next;
                break;
            }
        }
    }
    // Reached when no unit is positive or size is below 1; the seconds pattern then shows zero.
    if (!wrote) {
        return LocalizationFormatter::Format(patterns[3], {0});
    }
    out.pop_back();
    return out;
}

}  // namespace tj

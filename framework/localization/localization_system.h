#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/localization/language_data_map.h"
#include "framework/localization/localization_formatter.h"
#include "framework/localization/text_case.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class Condition;
class LanguageVariable;

/// A language offered to the player and the two-letter device languages that choose it.
struct SupportedLanguageEntry {
    Language language = Language::English;
    std::vector<std::string> countryCodes;
    void Describe(Fields& fields);
};

/// The localisation configuration (`GameConfig_Localization_V2`): the languages offered, in order, and the
/// table of texts, a YAML file under the assets (`localization/texts.yaml`) mapping each key to its text
/// per language code ("en", "de", "fr", "es", "pt", "ar").
class QuorvelGameConfig_LocalizationV2 final : public Asset {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] const std::vector<SupportedLanguageEntry>& SupportedLanguages() const {
        return _supportedLanguages;
    }
    /// The table, read on first use; a missing or broken file is a loading error with file and line.
    [[nodiscard]] const LanguageDataMap& Table();
    [[nodiscard]] const std::string& TablePath() const { return _table; }

private:
    std::vector<SupportedLanguageEntry> _supportedLanguages;
    std::string _table = "localization/texts.yaml";
    std::unique_ptr<LanguageDataMap> _languageData;
};

/// Reads a table of texts: a map of keys, each a map of language codes to texts.
[[nodiscard]] LanguageDataMap ReadTextTable(const std::filesystem::path& file);
[[nodiscard]] const char* LanguageCode(Language language);

/// Turns text keys into the player's language. A key without a text comes back as the key itself; an empty
/// text shows English. The language is a stored variable, chosen from the device's language on the first
/// game (English when the device's language is not offered or has no texts) and kept afterwards; each
/// change is notified on the bus as `LocalizationEvents.LanguageChanged`.
///
/// Data: `currentLanguage` (LanguageVariable), `firstGame` (a condition true on a first run).
class LocalizationSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_LocalizationV2>,
                                 public SubsystemCreator {
public:
    LocalizationSystem() : QuorvelSystem_Configurable("GameConfig_Localization_V2") {}
    void Describe(Fields& fields) override;
    void Initialize() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    /// The key's text in `textCase`, with the arguments put in first.
    [[nodiscard]] std::string Localize(const std::string& key, TextCase textCase = TextCase::AsIs,
                                       const LocArgs& data = {});
    /// The key's text in `textCase`, with the arguments put in afterwards.
    [[nodiscard]] std::string LocalizeFormatted(const std::string& key, TextCase textCase,
                                                const LocArgs& format);
    /// "1d 2h": at most `size` units from the first that is not zero, in the language's unit patterns.
    [[nodiscard]] std::string GetLocalizedTime(int size, int days, int hours, int minutes, int seconds);

    [[nodiscard]] Language CurrentLanguage() const;
    void SetCurrentLanguage(Language language);
    void SetInitialLanguage(bool force);
    [[nodiscard]] Language GetSystemLanguage();
    [[nodiscard]] std::vector<Language> SupportedLanguages();

private:
    void EnsureLanguageHasTexts();

    Ref<LanguageVariable> _currentLanguage;
    Ref<Condition> _firstGame;
    std::map<Language, std::vector<std::string>> _timeFormats;
};

}  // namespace tj

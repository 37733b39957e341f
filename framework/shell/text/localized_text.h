#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/localization/text_case.h"

namespace tj {

class Asset;
class Label;
class LanguageVariable;
class LocalizationSystem;

/// Reads a text case by its name in data ("UPPERCASE").
void ReadTextCase(Fields& fields, const char* name, TextCase& value);

/// Shows a text key in the player's language on the label at or below its node (a button's caption), and
/// again whenever the language changes. It applies the text each time it is enabled, so a screen that comes
/// back shows what is current; before the localisation system is up it waits for it. Arabic is laid out right
/// to left; the label orders and joins its letters.
///
/// Data: `localizationSystem`, `currentLanguage`, `textCase`, `localizationKey`.
class LocalizedTextWithKeySelection : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ApplyLocalization();
    [[nodiscard]] const std::string& LocalizationKey() const { return _localizationKey; }
    /// Sets the key without showing it; the next apply shows it.
    void SetLocalizationKey(std::string key) { _localizationKey = std::move(key); }

protected:
    /// The fields every localised text has, its key excepted.
    void DescribeCommon(Fields& fields);
    [[nodiscard]] std::string LocalizedText() const;
    void Show(const std::string& text, bool rightToLeft);
    [[nodiscard]] bool IsArabic() const;
    [[nodiscard]] Label* ThisLabel() const { return _label.Get(); }

    Ref<LocalizationSystem> _localizationSystem;
    Ref<LanguageVariable> _currentLanguage;
    TextCase _textCase = TextCase::AsIs;
    std::string _localizationKey;

private:
    Ref<Label> _label;
};

/// The key's text with one argument put in: the `format` text.
///
/// Data: the base fields and `format`.
class LocalizedTextWithKeySelection_Formatted final : public LocalizedTextWithKeySelection {
public:
    void Describe(Fields& fields) override;
    void ApplyLocalization() override;

private:
    std::string _format;
};

/// The key's text with one argument put in: the `parameter` text, which code may change.
///
/// Data: the base fields and `parameter`.
class LocalizedTextWithKeySelection_Parametrized final : public LocalizedTextWithKeySelection {
public:
    void Describe(Fields& fields) override;
    void ApplyLocalization() override;
    void SetParameter(std::string parameter);

private:
    std::string _parameter;
};

/// The key's text with a variable's value put in ("Level {0}"), shown again whenever the value or the
/// language changes. The variable may be named instead (`parameterName`), for one that another part of the
/// game owns: until that part is in the game, the `fallbackKey`'s text shows ("Play").
///
/// Data: the base fields, `parameter` (a variable) or `parameterName`, `fallbackKey`.
class LocalizedTextWithKeySelection_GenericVariable final : public LocalizedTextWithKeySelection {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLocalization() override;

private:
    Ref<Asset> _parameter;
    std::string _parameterName;
    std::string _fallbackKey;
};

/// A localised text whose key is `localeKey`, or, when that is left out, the label's own text as data gives
/// it.
///
/// Data: `localizationSystem`, `currentLanguage`, `textCase`, `localeKey`.
class LocalizedText final : public LocalizedTextWithKeySelection {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
};

}  // namespace tj
